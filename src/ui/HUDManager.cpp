/*
 * Drives the in-game HUD from the level session's events. A level start resets the per-level state
 * and shows a set of elements, progress updates bring praise and sound, and a completed level
 * hides the elements again. The visible elements are tracked as a bit mask that ShowUI and HideUI
 * change together with the nodes. Money and day are read from the saved statistics, but only after
 * the settings gate has passed, so Update keeps asking until then. Timed effects are held as tween
 * handles, and each is killed before its successor starts.
 */
#include "ui/HUDManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "foundation/CheatMenu.h"
#include "foundation/GameStatistics.h"
#include "foundation/Helpers.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/GameState.h"
#include "level/QuestTrigger.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/tween/TweenShortcuts.h"
#include "services/SoundPlayer.h"
#include "ui/SettingsScreen.h"

HOUSEDAYS_COMPONENT(HUDManager);

using namespace engine;
using Element = HUDManagerServices::HUDElementType;

namespace {

// The level start masks: the first level has no pause button and no progress display.
constexpr Element FirstLevelElements =
    Element::DayText | Element::PerfectBase | Element::Hints | Element::InteractionElements;
// What a won level takes away at once; the progress display follows a second later.
constexpr Element CompletedLevelHiddenElements = Element::PauseButton | Element::DayText |
                                                 Element::PerfectBase | Element::Hints |
                                                 Element::InteractionElements | Element::SkipLevel;
constexpr float ProgressHideDelay = 1.0f;
constexpr const char* SkipPlacement = "ad_rewarded_level_skip";

// Tests that all bits of the flag are in the mask, not just some. An element is therefore touched
// by ShowUI or HideUI only if the mask covers it whole.
bool LiesInside(Element flag, Element mask) {
    return (flag & mask) == flag;
}

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Only the HUD's own day text; the announcer makes its banner text itself.
std::string DayText(int day) {
    return "DAY " + std::to_string(day);
}

int SkipLevelTimer() {
    // Asked for on each call, so a config that arrives during a level takes effect at once. Until
    // there is one, the default of the config type applies.
    const ZeloKitGameConfig* config = ZeloKit::gameConfig();
    return config ? config->SkipLevelTimer : ZeloKitGameConfig{}.SkipLevelTimer;
}

}  // namespace

const std::vector<std::string> HUDManager::prefects = {
    "Good!",      "Amazing!", "Nice!",        "Well done!", "Nice job!",
    "Fantastic!", "Great!",   "You're good!", "Nice work!", "Fine!",
};

HUDManager* HUDManager::Instance() {
    // Gives null when no instance is registered or when the registered one is of another class, so
    // callers have to check.
    return dynamic_cast<HUDManager*>(HUDManagerServices::Instance());
}

void HUDManager::Awake() {
    SetInstance(this);
    SetCurrent(this);

    // The callbacks below hold this Ref and test it before use, so one that arrives after the HUD
    // is gone does nothing.
    Ref<HUDManager> self = this;
    _cheatMenuUI = CheatMenu::OnCheatMenuUI.Subscribe([self](bool isUI) {
        if (self && self->_rootUI) self->_rootUI->SetActive(isUI);
    });
    SubscribeToSession();

    // The buttons are the HUD's own children and go with it.
    if (_pauseButton)
        _pauseButton->onClick.Add([self] {
            if (self) self->ShowPause();
        });
    if (_settingsButton)
        _settingsButton->onClick.Add([self] {
            if (self) self->ShowSettings();
        });
    if (_slipButton) {
        _slipButton->SetPlacement(SkipPlacement);
        _slipButton->AdImpressionComplete.Add([](RewardedVideoButtonServices*, bool watched) {
            if (!watched) return;
            // Only an ad reported as watched skips the level. The session is looked up at that
            // moment, because it may have changed since the HUD woke.
            if (GameState* session = GameState::Instance()) session->SkipCurrentLevel();
        });
    }

    if (_progressDisplay) {
        // More left to do than the gauge showed counts as no progress.
        _fillRaised = _progressDisplay->FillRaised.Subscribe([self] {
            if (self) self->_levelSkipTimer = 0;
        });
    }

    // Maps each flag to the node it switches. Missing references are stored as null and passed
    // over by SetElementActive, so a scene may leave elements out.
    _simpleHUDElements = {
        {Element::PauseButton, _pauseButton ? _pauseButton->gameObject() : nullptr},
        {Element::DayText, _dayText ? _dayText->gameObject() : nullptr},
        {Element::PerfectBase, _perfectBase},
        {Element::ProgressBase, _progressBase},
        {Element::SettingsButton, _settingsButton ? _settingsButton->gameObject() : nullptr},
        {Element::SkipLevel, _skipBase},
    };
    // These elements are switched through their own interface instead of a bare node, and they can
    // also refresh their content from the mask of active elements.
    _hudElements = {
        {Element::TutorialText, _tutorialTextBase},
        {Element::Hints, _hintsHandler.As<IExtendedActivationSupport>()},
        {Element::InteractionElements, _interactionElementsHandler.As<IExtendedActivationSupport>()},
    };
}

void HUDManager::SubscribeToSession() {
    GameState* session = GameState::Instance();
    // Leaving _session empty is what tells Start to try again. Once it is set, Start does not
    // subscribe a second time, which would handle each event twice.
    if (!session) return;
    _session = session;
    Ref<HUDManager> self = this;
    _sceneCompleted = session->SceneCompleted.Subscribe([self] {
        if (self) self->OnSceneCompleted();
    });
    _newLevelSceneLoaded = session->NewLevelSceneLoaded.Subscribe([self] {
        if (self) self->OnLevelStart();
    });
    _sessionStateUpdated = session->SessionStateUpdated.Subscribe([self](bool gameplay) {
        if (self) self->OnSessionStateUpdated(gameplay);
    });
}

void HUDManager::Start() {
    // The session normally wakes after the HUD, but is already in the scene when the HUD wakes.
    if (!_session) SubscribeToSession();
    if (!_session) Log::Warning("The HUD found no level session; it will not follow the levels.");
    // The saved progress may be made only once the splash has applied the remote settings, which
    // comes a few frames after the first one.
    if (SettingsOverrideGate::IsPassed()) ReadSavedProgress();
}

void HUDManager::ReadSavedProgress() {
    // Marks the read as done so that Update stops polling the gate.
    _savedProgressRead = true;
    SetBucks(GameStatistics::Instance().Bucks());
    UpdateDayText();
}

void HUDManager::UpdateDayText() {
    if (_dayText) _dayText->SetText(DayText(GameStatistics::Instance().Day()));
}

void HUDManager::Update() {
    if (!_savedProgressRead && SettingsOverrideGate::IsPassed()) ReadSavedProgress();
    // The skip timer runs only during a level and stops once the skip state is set. With a limit
    // of 30, for example, the offer comes after 30 seconds without new progress, since progress
    // sets the timer back to 0.
    if (!_levelInProgress || _isSkipShown) return;
    _levelSkipTimer += Time::deltaTime();
    if (_levelSkipTimer >= static_cast<float>(SkipLevelTimer())) SetIsSkipShown(true);
}

void HUDManager::OnDestroy() {
    // The handles are killed one by one because the tweens have different targets: some the HUD,
    // others a text, a counter or a progress node.
    for (Tween* tween : {&_bucksCounterTween, &_tutorialCanvasAnimationScale, &_perfectAnimationScale,
                         &_progressAnimationScale, &_progressHideDelay, &_transitShadowHideDelay}) {
        tween->Kill();
    }
}

void HUDManager::SetElementActive(GameObject* element, bool active) {
    if (element) element->SetActive(active);
}

void HUDManager::ShowUI(HUDElementType elements, bool updateElementsContent) {
    // The mask is updated before the content, so that the elements refresh against the new set,
    // and the refresh comes before the nodes are switched on. Showing only adds: elements outside
    // the given set keep their state.
    _activeElements |= elements;
    if (updateElementsContent) UpdateUIElementsContent(Element::All);
    for (auto& [flag, element] : _simpleHUDElements) {
        if (LiesInside(flag, elements)) SetElementActive(element.get(), true);
    }
    for (auto& [flag, element] : _hudElements) {
        if (LiesInside(flag, elements) && element) element->SetActive(true);
    }
}

void HUDManager::HideUI(HUDElementType elements) {
    // The mask must follow the nodes, since ShowPauseIfAllowed reads it to decide whether the
    // pause screen may open.
    _activeElements &= ~elements;
    for (auto& [flag, element] : _simpleHUDElements) {
        if (LiesInside(flag, elements)) SetElementActive(element.get(), false);
    }
    for (auto& [flag, element] : _hudElements) {
        if (LiesInside(flag, elements) && element) element->SetActive(false);
    }
}

void HUDManager::UpdateUIElementsContent(HUDElementType elements) {
    for (auto& [flag, element] : _hudElements) {
        // Passes the whole active set, not just the elements being refreshed.
        if (LiesInside(flag, elements) && element) element->UpdateContent(_activeElements);
    }
}

// Clears what the last level left behind, shows the elements for this one and then announces it.
// LevelAnnouncerHiden is raised once on either path: when the banner calls back, or at once if no
// banner is shown.
void HUDManager::OnLevelStart() {
    _levelInProgress = true;

    // A level won within a second of this one's start must not take this level's progress away.
    _progressHideDelay.Kill();
    _levelSkipTimer = 0;
    HideUI(Element::SkipLevel);
    // Cleared even if praise from the last level is still on screen, so the first progress of this
    // level can bring its own.
    _isPerfectActive = false;
    _isSkipShown = false;
    _previousProgress = 0;
    if (_progressDisplay) _progressDisplay->ResetFills();

    UpdateDayText();

    bool firstLevel = GameStatistics::Instance().GetCurrentLevel().Level() == 1;
    Element mask = firstLevel ? FirstLevelElements : Element::IngameAll;
    UpdateUIElementsContent(mask);
    ShowUI(mask, true);

    QuestTrigger* goal = FindObjectOfType<QuestTrigger>();
    // The banner needs a QuestTrigger in the scene to supply the number and description, the
    // announcer flag switched on, and any level but the first.
    if (goal && CheatMenu::DebugUIAnnouncer && !firstLevel) {
        if (_levelAnnouncer) {
            Ref<HUDManager> self = this;
            _levelAnnouncer->Show(goal->LevelNumber(), UpperCase(goal->LevelDescription()), [self] {
                if (self) self->LevelAnnouncerHiden.Raise();
            });
            return;
        }
        Log::Error("The HUD has no level announcer; the level starts without its banner.");
    }
    LevelAnnouncerHiden.Raise();
}

void HUDManager::OnSceneCompleted() {
    _levelInProgress = false;
    // An empty text takes the tutorial element down, and a delay of 0 adds no timed hide of its
    // own.
    SetTutorialText("", 0);
    HideUI(CompletedLevelHiddenElements);
    // Restarts the wait if completion is reported again, so that only one hide is pending.
    _progressHideDelay.Kill();
    Ref<HUDManager> self = this;
    _progressHideDelay = Tweens::NewSequence().AppendInterval(ProgressHideDelay).AppendCallback([self] {
        if (self) self->HideUI(Element::ProgressBase);
    });
    _progressHideDelay.SetTarget(this);
}

void HUDManager::OnSessionStateUpdated(bool gameplay) {
    // Leaving gameplay stops the skip timer. Returning to it does not start the timer again; only
    // OnLevelStart does.
    if (!gameplay) _levelInProgress = false;
}

void HUDManager::SetIsSkipShown(bool value) {
    if (_isSkipShown == value) return;
    _isSkipShown = value;
    // The flag is set before this test, so on day 1 no button appears but Update still stops
    // counting. A false value only clears the flag; hiding the element is up to the caller.
    if (!value || GameStatistics::Instance().Day() <= 1) return;
    ShowUI(Element::SkipLevel, true);
    if (_skipLevelHandler) _skipLevelHandler->ShowButton(true);
}

void HUDManager::UpdateProgeress(const std::optional<ProgressData>& progressData) {
    if (!progressData) return;
    if (_progressDisplay) _progressDisplay->Show(*progressData);
    int current = progressData->CurrentNumber();
    // Only a rise counts. Going from 2 to 3 brings praise, sound and a fresh skip timer, and
    // another 3 brings nothing. A drop to 1 is stored as well, so the next 2 counts as a rise
    // again.
    if (current >= 1 && current > _previousProgress) {
        ShowPerfect();
        if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->TargetCompleted();
        _levelSkipTimer = 0;
    }
    _previousProgress = current;
}

void HUDManager::ShowPerfect() {
    // Praise already on screen is left to finish, so quick successive targets share one. The
    // overload that takes a text has no such check and restarts the animation.
    if (!CheatMenu::DebugUIAnnouncer || _isPerfectActive) return;
    ShowPerfect(Helpers::GetRandom(prefects));
}

void HUDManager::ShowPerfect(const std::string& text) {
    _isPerfectActive = true;
    // A killed sequence does not reach the callback that clears _isPerfectActive. The new sequence
    // takes over that duty.
    _perfectAnimationScale.Kill();
    _progressAnimationScale.Kill();
    Ref<HUDManager> self = this;
    if (_perfect) {
        _perfect->SetText(text);
        Transform* praise = _perfect->transform();
        praise->SetLocalScale(Vector3::zero());
        // Grow, hold and shrink take 0.2 + 1.0 + 0.2 = 1.4 seconds, after which the next random
        // praise is allowed.
        _perfectAnimationScale = Tweens::NewSequence()
                                     .Append(DOScale(praise, 1.0f, 0.2f).SetEase(Ease::OutBack))
                                     .AppendInterval(1.0f)
                                     .Append(DOScale(praise, 0.0f, 0.2f).SetEase(Ease::InBack))
                                     .AppendCallback([self] {
                                         if (self) self->_isPerfectActive = false;
                                     });
        _perfectAnimationScale.SetUpdate(true).SetTarget(praise);
    } else {
        Log::Warning("The HUD has no praise text to show '" + text + "'.");
        // No sequence will run to clear the flag here, so it is cleared at once; otherwise random
        // praise would stay blocked until the next level.
        _isPerfectActive = false;
    }
    if (_progressBase) {
        Transform* progress = _progressBase->transform();
        // Starts from whatever scale a killed bounce left behind and ends at 1, so interrupted
        // bounces do not add up.
        _progressAnimationScale = Tweens::NewSequence()
                                      .Append(DOScale(progress, 1.3f, 0.2f).SetEase(Ease::OutBack))
                                      .Append(DOScale(progress, 1.0f, 0.2f).SetEase(Ease::InBack));
        _progressAnimationScale.SetUpdate(true).SetTarget(progress);
    }
}

void HUDManager::SetTutorialText(const std::string& text, float autohideAfterDelay) {
    if (text.empty()) {
        HideUI(Element::TutorialText);
    } else {
        ShowUI(Element::TutorialText, true);
    }
    // A negative delay means the default of 2 seconds, 0 leaves the text up until the next call,
    // and a value such as 5 hides it after 5 seconds.
    float delay = autohideAfterDelay < 0 ? 2.0f : autohideAfterDelay;

    // The old sequence must go first, or its pending text change or hide would cut into the new
    // one.
    _tutorialCanvasAnimationScale.Kill();
    if (!_tutorialTextCanvas) {
        Log::Warning("The HUD has no tutorial text block to show '" + text + "'.");
        return;
    }
    Transform* block = _tutorialTextCanvas->transform();
    Ref<Text> label = _tutorialText;
    Sequence sequence = Tweens::NewSequence();
    // The block shrinks before the text changes, so the swap happens while nothing can be seen.
    // The upper-case text is captured by value because the caller's string may be gone by then.
    sequence.Append(DOScale(block, 0.0f, 0.2f).SetEase(Ease::InBack))
        .AppendCallback([label, shown = UpperCase(text)] {
            if (label) label->SetText(shown);
        })
        .Append(DOScale(block, 1.0f, 0.2f).SetEase(Ease::OutBack));
    if (delay > 0) sequence.AppendInterval(delay).Append(DOScale(block, 0.0f, 0.2f).SetEase(Ease::InBack));
    sequence.SetUpdate(true).SetTarget(_tutorialTextCanvas.get());
    _tutorialCanvasAnimationScale = sequence;
}

// The amount passed in is not used: the counter moves to the total in the saved statistics, so
// that total has to be updated before this call.
void HUDManager::AddBucks(int /*value*/, bool isAnimated, float duration) {
    // A count still running would go on writing its own values over the new one.
    _bucksCounterTween.Kill();
    int target = GameStatistics::Instance().Bucks();
    if (!isAnimated || !_bucksCounter) {
        SetBucks(target);
        return;
    }
    Ref<HUDManager> self = this;
    // Counts from the number now shown. With 120 on the counter and 150 saved, it runs from 120 to
    // 150 over the duration, rounded to whole numbers at each step.
    _bucksCounterTween = Tweens::To<float>([self] { return self ? static_cast<float>(self->Bucks()) : 0.0f; },
                                           [self](float shown) {
                                               if (self) self->SetBucks(static_cast<int>(std::lround(shown)));
                                           },
                                           static_cast<float>(target), duration)
                             .SetTarget(_bucksCounter.get())
                             .OnComplete([self] {
                                 // Reads the total again at the end, in case it changed while the
                                 // counter was running.
                                 if (self) self->SetBucks(GameStatistics::Instance().Bucks());
                             });
}

void HUDManager::ShowCounters() {
    SetCountersVisibility(true);
}

void HUDManager::HideCounters() {
    SetCountersVisibility(false);
}

void HUDManager::SetCountersVisibility(bool value) {
    // Compares with the remembered state, not with the node, so a node switched elsewhere is not
    // corrected by a repeated call.
    if (value == _isCountersVisible) return;
    _isCountersVisible = value;
    if (_resourcesCounters) _resourcesCounters->SetActive(value);
}

void HUDManager::ShowTransitShadow(std::function<void()> callback, float delay) {
    if (!_shadow) {
        Log::Error("HUDManager has no transit shadow; going on without covering the screen.");
        // The callback runs even without a shadow, because the caller's next step may depend on
        // it.
        if (callback) callback();
        return;
    }
    _shadow->Show(std::move(callback), delay);
}

void HUDManager::HideTransitShadow(std::function<void()> callback) {
    if (!_shadow) {
        Log::Error("HUDManager has no transit shadow to hide.");
        if (callback) callback();
        return;
    }
    _shadow->Hide(std::move(callback));
}

void HUDManager::ShowAndHideTransitShadow(float delay, std::function<void()> callback) {
    Ref<HUDManager> self = this;
    ShowTransitShadow(
        [self, delay, callback = std::move(callback)] {
            if (callback) callback();
            // Tested after the callback, which may itself have led to the HUD being destroyed.
            if (!self) return;
            self->_transitShadowHideDelay.Kill();
            self->_transitShadowHideDelay =
                Tweens::NewSequence().AppendInterval(delay).AppendCallback([self] {
                    if (self) self->HideTransitShadow({});
                });
            self->_transitShadowHideDelay.SetTarget(self.get());
        },
        0.0f);
}

void HUDManager::ShowPauseIfAllowed() {
    // Does nothing while the pause button is not among the active elements, as after a completed
    // level or at the start of the first.
    if (LiesInside(Element::PauseButton, _activeElements)) ShowPause();
}

void HUDManager::ShowPause() {
    Ref<HUDManager> self = this;
    SettingsScreen::Show(SettingsScreen::Parameters{SettingsScreen::SettingsType::Pause},
                         [self](SettingsScreen::Result result) {
                             // Looked up when the result arrives, since the session may have gone
                             // while the screen was open. In that case the choice is dropped.
                             GameState* session = GameState::Instance();
                             if (!session) return;
                             switch (result.Type) {
                                 case SettingsScreen::SettingsResultType::Restart:
                                     session->RestartCurrentLevel();
                                     break;
                                 case SettingsScreen::SettingsResultType::Home:
                                     // The HUD is hidden from the callback handed to the session,
                                     // not straight after the call.
                                     session->GoHomeScreen("pause", true, [self] {
                                         if (self) self->HideUI(Element::All);
                                     });
                                     break;
                                 case SettingsScreen::SettingsResultType::Close:
                                     break;
                             }
                         });
}

void HUDManager::ShowSettings() {
    SettingsScreen::Show(SettingsScreen::Parameters{SettingsScreen::SettingsType::Settings});
}

int HUDManager::Bucks() const {
    // A missing counter reads as 0, and writes to it are dropped; the gems below work the same
    // way.
    return _bucksCounter ? _bucksCounter->Value() : 0;
}

void HUDManager::SetBucks(int value) {
    if (_bucksCounter) _bucksCounter->SetValue(value);
}

int HUDManager::Gems() const {
    return _gemsCounter ? _gemsCounter->Value() : 0;
}

void HUDManager::SetGems(int value) {
    if (_gemsCounter) _gemsCounter->SetValue(value);
}

Transform* HUDManager::BucksCounter() const {
    // Null when the scene has no such counter, so a caller that wants to aim at it must check
    // first.
    return _bucksCounter ? _bucksCounter->transform() : nullptr;
}

Transform* HUDManager::BucksCounterImage() const {
    return _bucksCounterImage ? _bucksCounterImage->transform() : nullptr;
}

Transform* HUDManager::GemsCounter() const {
    return _gemsCounter ? _gemsCounter->transform() : nullptr;
}

bool HUDManager::EnableShopButton() const {
    // Reads the button node's own switch, the same one that SetEnableShopButton sets. Without a
    // button it is false.
    return _shopButton && _shopButton->gameObject()->activeSelf();
}

void HUDManager::SetEnableShopButton(bool value) {
    if (_shopButton) _shopButton->gameObject()->SetActive(value);
}

float HUDManager::WaterProgress() const {
    // The fills are stored in the progress display, not here. Without one they read as 0 and
    // setting them has no effect.
    return _progressDisplay ? _progressDisplay->WaterProgress() : 0.0f;
}

void HUDManager::SetWaterProgress(float value) {
    if (_progressDisplay) _progressDisplay->SetWaterProgress(value);
}

float HUDManager::FireProgress() const {
    return _progressDisplay ? _progressDisplay->FireProgress() : 0.0f;
}

void HUDManager::SetFireProgress(float value) {
    if (_progressDisplay) _progressDisplay->SetFireProgress(value);
}

void HUDManager::Describe(json::Members<HUDManager>& m) {
    m.Field("_rootUI", &HUDManager::_rootUI)
        .Field("_resourcesCounters", &HUDManager::_resourcesCounters)
        .Field("_bucksCounter", &HUDManager::_bucksCounter)
        .Field("_gemsCounter", &HUDManager::_gemsCounter)
        .Field("_bucksCounterImage", &HUDManager::_bucksCounterImage)
        .Field("_shadow", &HUDManager::_shadow)
        .Field("_shopButton", &HUDManager::_shopButton)
        .Field("_dayText", &HUDManager::_dayText)
        .Field("_pauseButton", &HUDManager::_pauseButton)
        .Field("_settingsButton", &HUDManager::_settingsButton)
        .Field("_progressBase", &HUDManager::_progressBase)
        .Field("_progressDisplay", &HUDManager::_progressDisplay)
        .Field("_levelAnnouncer", &HUDManager::_levelAnnouncer)
        .Field("_perfectBase", &HUDManager::_perfectBase)
        .Field("_perfect", &HUDManager::_perfect)
        .Field("_tutorialTextBase", &HUDManager::_tutorialTextBase)
        .Field("_tutorialTextCanvas", &HUDManager::_tutorialTextCanvas)
        .Field("_tutorialText", &HUDManager::_tutorialText)
        .Field("_hintsHandler", &HUDManager::_hintsHandler)
        .Field("_interactionElementsHandler", &HUDManager::_interactionElementsHandler)
        .Field("_skipBase", &HUDManager::_skipBase)
        .Field("_skipLevelHandler", &HUDManager::_skipLevelHandler)
        .Field("_slipButton", &HUDManager::_slipButton);
}

std::vector<std::string> HUDManager::RequiredReferences() {
    // The names must match the keys in Describe. Four of the fields bound there are left out as
    // optional: _gemsCounter, _bucksCounterImage, _shopButton and _tutorialTextBase. The code that
    // uses them has to allow for null.
    return {"_rootUI",
            "_resourcesCounters",
            "_bucksCounter",
            "_shadow",
            "_dayText",
            "_pauseButton",
            "_settingsButton",
            "_progressBase",
            "_progressDisplay",
            "_levelAnnouncer",
            "_perfectBase",
            "_perfect",
            "_tutorialTextCanvas",
            "_tutorialText",
            "_hintsHandler",
            "_interactionElementsHandler",
            "_skipBase",
            "_skipLevelHandler",
            "_slipButton"};
}
