#pragma once
// Jumps to the level chosen by scene name in a dropdown of the level list.
#include "debug/LevelJumpRow.h"
#include "platform/ui/Dropdown.h"

class SceneSelectionDropdown : public LevelJumpRow {
public:
    // Set in the scene.
    engine::Ref<engine::Dropdown> _dropdown;

    static void Describe(engine::json::Members<SceneSelectionDropdown>& m);

protected:
    void OnAwake() override;
    std::optional<int> ChosenLevelIndex() const override;
};
