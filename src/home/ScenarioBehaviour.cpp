/*
 * Ties a scripted scene to its runner: Initialize takes the runner, LevelObjects reaches the home
 * scene through it, and Destroy lets go of it.
 */
#include "home/ScenarioBehaviour.h"

#include "home/ScenariosManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"

HomeLevelObjects* ScenarioBehaviour::LevelObjects() const {
    const ::ScenariosManager* manager = ScenariosManager();
    return manager ? manager->LevelObjects() : nullptr;
}

std::vector<std::string> ScenarioBehaviour::RequiredMarks() const {
    const engine::ComponentType* type = engine::ComponentRegistry::FindFor(*this);
    return type ? type->requiredReferences : std::vector<std::string>{};
}

void ScenarioBehaviour::Initialize(::ScenariosManager* scenariosManager) {
    if (_scenariosManager.WasSet()) return;
    // Stored before the hook is called, so OnInitialize can already use the runner and
    // LevelObjects.
    _scenariosManager = scenariosManager;
    OnInitialize();
}

void ScenarioBehaviour::Destroy() {
    const bool autoDestroy = AutoDestroy;
    _scenariosManager = nullptr;
    if (autoDestroy) engine::Destroy(gameObject());
}
