#pragma once
// The settings pop-up, in a scene of its own named "SettingsScreen". Opened from the home's settings
// button it shows the music, sound and vibration switches; opened from the pause button during a
// level it adds restart and home, and its result tells the HUD which the player chose.
#include <cstdint>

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

    void Home() { Close(Result{SettingsResultType::Home}); }
    void Restart() { Close(Result{SettingsResultType::Restart}); }
};
