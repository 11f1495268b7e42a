/*
 * Turns a typed level number into the index that the base row jumps to.
 */
#include "debug/SceneSelectionInputField.h"

#include "debug/DebugNumberText.h"
#include "foundation/GameSettings.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(SceneSelectionInputField);

std::optional<int> SceneSelectionInputField::ChosenLevelIndex() const {
    if (!_inputField) return std::nullopt;
    std::optional<int> number = debug_text::ParseNumber<int>(_inputField->text());
    // With 20 levels, 1 to 20 pass, while 0 and 21 are refused.
    if (!number || *number <= 0 || *number > GameSettings::Instance().GetLevelCount()) return std::nullopt;
    // A typed 5 gives index 4.
    return *number - 1;
}

void SceneSelectionInputField::Describe(engine::json::Members<SceneSelectionInputField>& m) {
    m.Inherit<LevelJumpRow>().Field("_inputField", &SceneSelectionInputField::_inputField);
}
