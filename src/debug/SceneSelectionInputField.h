#pragma once
// Jumps to the level whose 1-based number is typed into an input field.
#include <string_view>

#include "debug/DebugMenuProperty.h"
#include "debug/LoadedLevelScene.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

class SceneSelectionInputField : public DebugMenuProperty {
public:
    static constexpr std::string_view MainSceneName = "Main";

    // Set in the scene.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::InputField> _inputField;

    // Refused, unloading nothing, unless the text is a whole number from 1 to the number of levels.
    void Jump();

    static void Describe(engine::json::Members<SceneSelectionInputField>& m);

protected:
    void OnAwake() override;
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) override;

private:
    LoadedLevelScene _loadedScene;
    engine::Subscription _jump;
};
