#pragma once
// Jumps to the level chosen by scene name in a dropdown of the level list.
#include <string_view>

#include "debug/DebugMenuProperty.h"
#include "debug/LoadedLevelScene.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"

class SceneSelectionDropdown : public DebugMenuProperty {
public:
    static constexpr std::string_view MainSceneName = "Main";

    // Set in the scene.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Dropdown> _dropdown;

    // Refused, unloading nothing, when the chosen option names no level.
    void Jump();

    static void Describe(engine::json::Members<SceneSelectionDropdown>& m);

protected:
    void OnAwake() override;
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) override;

private:
    LoadedLevelScene _loadedScene;
    engine::Subscription _jump;
};
