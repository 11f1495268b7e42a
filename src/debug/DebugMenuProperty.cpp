/*
 * Subscribes before it calls OnAwake(), so a derived row that sets itself up in that hook keeps
 * the scene-loaded callback.
 */
#include "debug/DebugMenuProperty.h"

#include "platform/SceneManager.h"

void DebugMenuProperty::Awake() {
    _sceneLoaded = engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    OnAwake();
}
