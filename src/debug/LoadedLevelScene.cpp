/*
 * Replaces the remembered level scene in a fixed order: unload, write the level choice, load. Both
 * routes through Jump end in SetLevelAndLoad, either as the unload's callback or directly when no
 * unload starts.
 */
#include "debug/LoadedLevelScene.h"

#include <utility>

#include "foundation/GameSettings.h"
#include "level/GameState.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"

namespace {

void SetLevelAndLoad(const std::function<void(GameStatistics&)>& setLevel) {
    setLevel(GameStatistics::Instance());
    if (GameState* session = GameState::Instance()) {
        session->LoadNextScene();
    } else {
        engine::Log::Warning("A debug level jump found no level session to load the level.");
    }
}

}  // namespace

void LoadedLevelScene::Remember(engine::Scene scene) {
    if (!GameSettings::Instance().ContainsLevel(scene.name())) return;
    _scene = scene;
    engine::SceneManager::SetActiveScene(scene);
}

void LoadedLevelScene::Jump(std::function<void(GameStatistics&)> setLevel) {
    // Emptying _scene here keeps a second jump from unloading the same scene again before another
    // one is remembered.
    engine::Scene level = std::exchange(_scene, {});
    if (level.isLoaded()) {
        auto unloading =
            engine::SceneManager::UnloadSceneAsync(level, [setLevel] { SetLevelAndLoad(setLevel); });
        if (unloading) return;
    }
    SetLevelAndLoad(setLevel);
}
