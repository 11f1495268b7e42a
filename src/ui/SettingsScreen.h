#pragma once
// The settings pop-up, in a scene of its own named "SettingsScreen". Opened from the home's settings
// button it shows the music, sound and vibration switches, which write the player's saved
// preferences; opened from the pause button during a level it adds restart and home, with a badge on
// home counting the house parts the player can afford now, and its result tells the HUD which the
// player chose. It pops in and out on unscaled time, so it animates while the game is stopped.
//
// The HUD is drawn above every screen, so its pause and settings buttons stay tappable over this
// one: a second Show while a settings screen is open (or opening) is refused with a warning. The
// first close wins: a close, home or restart that comes while the screen plays out is ignored, while
// the switches still answer.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnimatedButton.h"
#include "ui/BadgeCounter.h"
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
    engine::Ref<engine::Image> _shadow;
    float showHideDuration = 0.2f;
    engine::Ref<AnimatedButton> _buttonClose;
    // The panel, scaled in and out, and its content, faded in and out.
    engine::Ref<engine::RectTransform> _back;
    engine::Ref<engine::CanvasGroup> _contentCanvasGroup;
    engine::SpritePtr _spriteOff;
    engine::SpritePtr _spriteOn;
    engine::Ref<AnimatedButton> _buttonMusic;
    engine::Ref<AnimatedButton> _buttonSound;
    engine::Ref<AnimatedButton> _buttonVibro;
    engine::Ref<engine::Image> _imageMusic;
    engine::Ref<engine::Image> _imageSound;
    engine::Ref<engine::Image> _imageVibro;
    // Holds the restart and home buttons, shown only in the pause.
    engine::Ref<engine::GameObject> _restartHomeHolder;
    engine::Ref<AnimatedButton> _homeButton;
    engine::Ref<AnimatedButton> _restartButton;
    engine::Ref<BadgeCounter> _badgeCounter;

    // What the screen was opened with; none until it is bound.
    std::optional<Parameters> ScreenParameters;

    // Opens the screen without the transit shadow, unless one is already open or opening.
    static void Show(Parameters parameters, std::function<void(Result)> callback = {});
    // Whether a settings screen's scene is loaded.
    static bool IsOpen();

    using UIScreen::Close;
    // Plays the panel out, then unloads the scene and hands the result on.
    void Close(Result result) override;
    // Closing without an answer resumes.
    void Close(std::nullptr_t) { Close(Result{SettingsResultType::Close}); }
    void Home() { Close(Result{SettingsResultType::Home}); }
    void Restart() { Close(Result{SettingsResultType::Restart}); }

    // Each flips its saved switch and its picture.
    void MusicSwitch();
    void SoundSwitch();
    void VibroSwitch();
    void UpdateButtons();
    void UpdateBadge();

    // Busy (content not interactable): swallowed. Otherwise closes and holds the key until the scene
    // is gone.
    void OnBackButtonPressed(IBackButtonPressedEventArgs& args) override;

    static void Describe(engine::json::Members<SettingsScreen>& m);
    static std::vector<std::string> RequiredReferences();

protected:
    void Awake() override;
    void OnLoaded(Parameters parameters) override;

private:
    void ShowSwitch(engine::Image* image, bool on) const;

    bool _closing = false;
    engine::Subscription _close;
    engine::Subscription _music;
    engine::Subscription _sound;
    engine::Subscription _vibro;
    engine::Subscription _home;
    engine::Subscription _restart;
};
