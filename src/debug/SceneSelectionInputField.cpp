#include "debug/SceneSelectionInputField.h"

#include <optional>

#include "debug/DebugNumberText.h"
#include "foundation/GameSettings.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(SceneSelectionInputField);

void SceneSelectionInputField::OnAwake() {
    if (_button) _jump = _button->onClick.Subscribe([this] { Jump(); });
}

void SceneSelectionInputField::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (scene.name() != MainSceneName) _loadedScene.Remember(scene);
}

void SceneSelectionInputField::Jump() {
    if (!_inputField) return;
    std::optional<int> number = debug_text::ParseNumber<int>(_inputField->text());
    if (!number || *number <= 0 || *number > GameSettings::Instance().GetLevelCount()) return;
    int index = *number - 1;
    _loadedScene.Jump([index](GameStatistics& statistics) {
        statistics.SetLevelIndex(index);
        statistics.SetNeedIncreaseLevel(false);
    });
}

void SceneSelectionInputField::Describe(engine::json::Members<SceneSelectionInputField>& m) {
    m.Field("_button", &SceneSelectionInputField::_button)
        .Field("_inputField", &SceneSelectionInputField::_inputField);
}
