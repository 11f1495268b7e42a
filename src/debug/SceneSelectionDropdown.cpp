/*
 * Fills a dropdown with the level list and, on a jump, resolves the selected entry's text back to
 * a level index by name.
 */
#include "debug/SceneSelectionDropdown.h"

#include "foundation/GameSettings.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(SceneSelectionDropdown);

void SceneSelectionDropdown::OnAwake() {
    // The base call subscribes the jump button; without it the row would list levels but never
    // jump.
    LevelJumpRow::OnAwake();
    if (_dropdown) {
        _dropdown->ClearOptions();
        _dropdown->AddOptions(GameSettings::Instance().GetLevelList());
    }
}

std::optional<int> SceneSelectionDropdown::ChosenLevelIndex() const {
    // An empty list has no entry to read, so it is refused before the selection is used as an
    // index.
    if (!_dropdown || _dropdown->options().empty()) return std::nullopt;
    const std::string& name = _dropdown->options()[static_cast<std::size_t>(_dropdown->value())].text;
    int index = GameSettings::Instance().LevelIndex(name);
    if (index < 0) {
        engine::Log::Warning("The level jump names no level: " + name);
        return std::nullopt;
    }
    return index;
}

void SceneSelectionDropdown::Describe(engine::json::Members<SceneSelectionDropdown>& m) {
    m.Inherit<LevelJumpRow>().Field("_dropdown", &SceneSelectionDropdown::_dropdown);
}
