#include "debug/SceneSelectionDropdown.h"

#include "foundation/GameSettings.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(SceneSelectionDropdown);

void SceneSelectionDropdown::OnAwake() {
    if (_button) _jump = _button->onClick.Subscribe([this] { Jump(); });
    if (_dropdown) {
        _dropdown->ClearOptions();
        _dropdown->AddOptions(GameSettings::Instance().GetLevelList());
    }
}

void SceneSelectionDropdown::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (scene.name() != MainSceneName) _loadedScene.Remember(scene);
}

void SceneSelectionDropdown::Jump() {
    if (!_dropdown || _dropdown->options().empty()) return;
    const std::string& name = _dropdown->options()[static_cast<std::size_t>(_dropdown->value())].text;
    int index = GameSettings::Instance().LevelIndex(name);
    if (index < 0) {
        engine::Log::Warning("The level jump names no level: " + name);
        return;
    }
    _loadedScene.Jump([index](GameStatistics& statistics) {
        statistics.SetLevelIndex(index);
        statistics.SetNeedIncreaseLevel(false);
    });
}

void SceneSelectionDropdown::Describe(engine::json::Members<SceneSelectionDropdown>& m) {
    m.Field("_button", &SceneSelectionDropdown::_button)
        .Field("_dropdown", &SceneSelectionDropdown::_dropdown);
}
