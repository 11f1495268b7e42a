#include "home/ScenarioBehaviour.h"

#include "home/ScenariosManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

HomeLevelObjects* ScenarioBehaviour::LevelObjects() const {
    const ::ScenariosManager* manager = ScenariosManager();
    return manager ? manager->LevelObjects() : nullptr;
}

void ScenarioBehaviour::Initialize(::ScenariosManager* scenariosManager) {
    if (_scenariosManager.WasSet()) return;
    _scenariosManager = scenariosManager;
    OnInitialize();
}

void ScenarioBehaviour::Destroy() {
    const bool autoDestroy = AutoDestroy;
    _scenariosManager = nullptr;
    if (autoDestroy) engine::Destroy(gameObject());
}
