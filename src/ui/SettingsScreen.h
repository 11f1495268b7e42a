#pragma once
// The settings pop-up, in a scene of its own named "SettingsScreen". Opened from the home's settings
// button it shows the music, sound and vibration switches; opened from the pause button during a
// level it adds restart and home, and its result tells the HUD which the player chose. For now in its
// smallest form: the close button (and the back key) resume, and in the pause the restart and home
// buttons answer; there are no switches yet.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "ui/AnimatedButton.h"
#include "ui/UIScreen.h"

// Declared apart so that the screen's base can name them; read them as SettingsScreen::...
struct SettingsScreenTypes {
    enum class SettingsType : std::int32_t { Settings = 0, Pause = 1 };
    enum class SettingsResultType : std::int32_t { Close = 0, Home = 1, Restart = 2 };
    struct Parameters {
        SettingsType Type = SettingsType::Settings;
    };
    // A screen closed without an answer resumes the game.
    struct Result {
        SettingsResultType Type = SettingsResultType::Close;
    };
};

class SettingsScreen
    : public UIScreen<SettingsScreen, SettingsScreenTypes::Parameters, SettingsScreenTypes::Result> {
public:
    using SettingsType = SettingsScreenTypes::SettingsType;
    using SettingsResultType = SettingsScreenTypes::SettingsResultType;

    // Set in the scene.
    engine::Ref<AnimatedButton> _buttonClose;
    // Holds the restart and home buttons, shown only in the pause.
    engine::Ref<engine::GameObject> _restartHomeHolder;
    engine::Ref<AnimatedButton> _homeButton;
    engine::Ref<AnimatedButton> _restartButton;

    void Home() { Close(Result{SettingsResultType::Home}); }
    void Restart() { Close(Result{SettingsResultType::Restart}); }

    // Closes and holds the key until the scene is gone.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    static void Describe(engine::json::Members<SettingsScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void OnLoaded(Parameters parameters) override;

private:
    engine::Subscription _close;
    engine::Subscription _home;
    engine::Subscription _restart;
};
