/*
 * Takes the settings pop-up from its opening to the unloading of its scene. OnLoaded keeps the
 * parameters, sets the pictures and starts the pop-in; every way out ends in Close(Result), which
 * plays the panel out and then calls the base's Close. The tweens of both directions have the
 * screen as their target, which lets Close stop a running pop-in with one call. The content
 * group's interactable flag doubles as the sign that the screen is busy, and the back button reads
 * it.
 */
#include "ui/SettingsScreen.h"

#include <typeinfo>
#include <utility>

#include "foundation/GameStatistics.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/SpriteTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "services/BackButtonPressedEventArgs.h"

HOUSEDAYS_COMPONENT(SettingsScreen);

using engine::Ease;

namespace {

// The shadow fades to this alpha on opening and back to 0 on closing.
constexpr float kShadowAlpha = 0.4f;
// The panel has shrunk away this long before the scene unloads.
constexpr float kUnloadDelay = 0.02f;

}  // namespace

void SettingsScreen::Describe(engine::json::Members<SettingsScreen>& m) {
    DescribeScreen(m);
    m.Field("_shadow", &SettingsScreen::_shadow)
        .Field("showHideDuration", &SettingsScreen::showHideDuration)
        .Field("_buttonClose", &SettingsScreen::_buttonClose)
        .Field("_back", &SettingsScreen::_back)
        .Field("_contentCanvasGroup", &SettingsScreen::_contentCanvasGroup)
        .Field("_spriteOff", &SettingsScreen::_spriteOff)
        .Field("_spriteOn", &SettingsScreen::_spriteOn)
        .Field("_buttonMusic", &SettingsScreen::_buttonMusic)
        .Field("_buttonSound", &SettingsScreen::_buttonSound)
        .Field("_buttonVibro", &SettingsScreen::_buttonVibro)
        .Field("_imageMusic", &SettingsScreen::_imageMusic)
        .Field("_imageSound", &SettingsScreen::_imageSound)
        .Field("_imageVibro", &SettingsScreen::_imageVibro)
        .Field("_restartHomeHolder", &SettingsScreen::_restartHomeHolder)
        .Field("_homeButton", &SettingsScreen::_homeButton)
        .Field("_restartButton", &SettingsScreen::_restartButton)
        .Field("_badgeCounter", &SettingsScreen::_badgeCounter);
}

std::vector<std::string> SettingsScreen::RequiredReferences() {
    // Names each reference this class describes; showHideDuration is a plain number with a
    // default, so it is left out. A new reference field has to be added both here and in Describe.
    return {"_shadow",
            "_buttonClose",
            "_back",
            "_contentCanvasGroup",
            "_spriteOff",
            "_spriteOn",
            "_buttonMusic",
            "_buttonSound",
            "_buttonVibro",
            "_imageMusic",
            "_imageSound",
            "_imageVibro",
            "_restartHomeHolder",
            "_homeButton",
            "_restartButton",
            "_badgeCounter"};
}

bool SettingsScreen::IsOpen() {
    static const std::string name = detail::ScreenScenes::NameOf(typeid(SettingsScreen));
    // The scene stays loaded while the panel plays out, so a screen that is closing still counts
    // as open and Show refuses a new one.
    return engine::SceneManager::GetSceneByName(name).isLoaded();
}

void SettingsScreen::Show(Parameters parameters, std::function<void(Result)> callback) {
    if (IsOpen()) {
        engine::Log::Warning("The settings screen is already open; the second request is ignored.");
        // The refused caller's callback is dropped without being called, so no result reaches it.
        return;
    }
    UIScreen::Show(parameters, std::move(callback), false);
}

void SettingsScreen::Awake() {
    // Home and restart are not subscribed here: they matter only in a pause, which UpdateButtons
    // learns from the parameters.
    if (_buttonClose) _close = _buttonClose->onClick.Subscribe([this] { Close(); });
    if (_buttonMusic) _music = _buttonMusic->onClick.Subscribe([this] { MusicSwitch(); });
    if (_buttonSound) _sound = _buttonSound->onClick.Subscribe([this] { SoundSwitch(); });
    if (_buttonVibro) _vibro = _buttonVibro->onClick.Subscribe([this] { VibroSwitch(); });
}

void SettingsScreen::OnLoaded(Parameters parameters) {
    // Has to be set before UpdateButtons, which leaves the pause controls untouched while there
    // are no parameters.
    ScreenParameters = parameters;
    UpdateButtons();
    const float duration = showHideDuration;
    if (_shadow) engine::DOFade(_shadow.get(), kShadowAlpha, duration).SetUpdate(true).SetTarget(this);
    if (_contentCanvasGroup) {
        // Busy while it pops in: a tap on a control that is still growing would miss it.
        _contentCanvasGroup->SetAlpha(0);
        _contentCanvasGroup->SetInteractable(false);
        engine::DOFade(_contentCanvasGroup.get(), 1.0f, duration)
            .SetUpdate(true)
            .SetTarget(this)
            .OnComplete([group = _contentCanvasGroup] {
                // The callback holds its own reference to the group and tests it, as the group may
                // be gone by the time the fade ends.
                if (group) group->SetInteractable(true);
            });
    }
    if (_back) {
        // The tween runs from the current scale, so the panel is put to zero first. OutBack
        // carries it a little past full size before it settles at 1.
        _back->SetLocalScale(engine::Vector3::zero());
        engine::DOScale(_back.get(), 1.0f, duration).SetEase(Ease::OutBack).SetUpdate(true).SetTarget(this);
    }
}

void SettingsScreen::ShowSwitch(engine::Image* image, bool on) const {
    if (image) image->SetSprite(on ? _spriteOn : _spriteOff);
}

void SettingsScreen::UpdateButtons() {
    GameStatistics& progress = GameStatistics::Instance();
    ShowSwitch(_imageMusic.get(), progress.Music());
    ShowSwitch(_imageSound.get(), progress.Sound());
    ShowSwitch(_imageVibro.get(), progress.Vibro());
    // The switch pictures need no parameters; everything below does.
    if (!ScreenParameters) return;
    const bool pause = ScreenParameters->Type == SettingsType::Pause;
    if (_restartHomeHolder) _restartHomeHolder->SetActive(pause);
    // Opened as plain settings, the screen hides the holder and needs neither the two
    // subscriptions nor the badge.
    if (!pause) return;
    if (_homeButton) {
        // Showing the holder does not show a home button whose own object is switched off, so that
        // is switched on as well.
        _homeButton->gameObject()->SetActive(true);
        _home = _homeButton->onClick.Subscribe([this] { Home(); });
    }
    if (_restartButton) _restart = _restartButton->onClick.Subscribe([this] { Restart(); });
    UpdateBadge();
}

void SettingsScreen::UpdateBadge() {
    if (!_badgeCounter) return;
    GameStatistics& progress = GameStatistics::Instance();
    _badgeCounter->SetCounter(progress.GetNewAvailableProductsCount(progress.Bucks()));
}

// Like the two switches after it, flips the stored value and reads it back for the picture, so the
// picture follows what GameStatistics holds. The flip works during the pop-out too.
void SettingsScreen::MusicSwitch() {
    GameStatistics& progress = GameStatistics::Instance();
    progress.SetMusic(!progress.Music());
    ShowSwitch(_imageMusic.get(), progress.Music());
}

void SettingsScreen::SoundSwitch() {
    GameStatistics& progress = GameStatistics::Instance();
    progress.SetSound(!progress.Sound());
    ShowSwitch(_imageSound.get(), progress.Sound());
}

void SettingsScreen::VibroSwitch() {
    GameStatistics& progress = GameStatistics::Instance();
    progress.SetVibro(!progress.Vibro());
    ShowSwitch(_imageVibro.get(), progress.Vibro());
}

void SettingsScreen::Close(Result result) {
    // Nothing here sets the flag back, so one screen object closes once, with the result of the
    // first call.
    if (_closing) return;
    _closing = true;
    // The pop-in may still be playing: the hide takes over from where it is, and the switches
    // answer while it plays.
    engine::Tweens::Kill(this);
    // The pop-in's fade would have done this on completion, but it may just have been killed.
    if (_contentCanvasGroup) _contentCanvasGroup->SetInteractable(true);
    const float duration = showHideDuration;
    // The hiding tweens share the target that was killed above, so they must be created after that
    // call, or it would stop them too.
    if (_shadow) engine::DOFade(_shadow.get(), 0.0f, duration).SetUpdate(true).SetTarget(this);
    if (_contentCanvasGroup)
        engine::DOFade(_contentCanvasGroup.get(), 0.0f, duration)
            .SetEase(Ease::OutExpo)
            .SetUpdate(true)
            .SetTarget(this);
    // This sequence sets the time of the unload: with the default 0.2 s the base's Close comes
    // after 0.22 s, when the fades beside it are done.
    engine::Sequence hide = engine::Tweens::NewSequence();
    if (_back) {
        hide.Append(engine::DOScale(_back.get(), 0.0f, duration));
    } else {
        // Without a panel to shrink, an equal wait keeps the unload behind the fades.
        hide.AppendInterval(duration);
    }
    engine::Ref<SettingsScreen> self = this;
    // The reference covers a screen destroyed before the callback runs. The call names UIScreen
    // because a plain Close(result) would come back to this override and return at _closing,
    // leaving the scene loaded.
    hide.AppendInterval(kUnloadDelay).AppendCallback([self, result] {
        if (self) self->UIScreen::Close(result);
    });
    hide.SetUpdate(true).SetTarget(this);
}

void SettingsScreen::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    // True during the pop-in only, since Close makes the content interactable again. A press while
    // the panel plays out therefore goes on below, where Close ignores it and the key is held.
    if (_contentCanvasGroup && !_contentCanvasGroup->interactable()) {
        BackButtonPressedEventArgsExtensions::Suppress(args);
        return;
    }
    Close();
    BackButtonPressedEventArgsExtensions::Hold(args);
}
