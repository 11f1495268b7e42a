#pragma once
// Jumps to the level whose 1-based number is typed into an input field.
#include "debug/LevelJumpRow.h"
#include "platform/ui/InputField.h"

class SceneSelectionInputField : public LevelJumpRow {
public:
    // Set in the scene.
    engine::Ref<engine::InputField> _inputField;

    static void Describe(engine::json::Members<SceneSelectionInputField>& m);

protected:
    // None unless the text is a whole number from 1 to the number of levels.
    std::optional<int> ChosenLevelIndex() const override;
};
