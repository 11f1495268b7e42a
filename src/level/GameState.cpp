/*
 * Runs the level session as a small state machine whose steps are numbered. Leaving a level and
 * closing the home screen compare their number before acting, so a newer step quietly retires
 * them. Winning or skipping only marks in GameStatistics that the level must advance;
 * LoadNextLevel later reads that mark, moves the index and picks the scene. A requested load stays
 * listed until its scene arrives in OnSceneLoaded or its operation completes without one.
 * Callbacks given to the screens reach the session through a Ref, since the component may be gone
 * when they run.
 */
#include "level/GameState.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "level/GameplayCameraServices.h"
#include "level/HUDManagerServices.h"
#include "level/HintArrowFactory.h"
#include "level/HomeScreenServices.h"
#include "level/StoryScreenServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/input/Input.h"
#include "platform/sdk/ZeloKit.h"
#include "services/AdsHelper.h"
#include "services/Analytics.h"
#include "services/SoundDirector.h"
#include "services/SoundPlayer.h"
#include "services/VibrationManager.h"

HOUSEDAYS_COMPONENT(GameState);

engine::Ref<GameState> GameState::_instance;

namespace {

using Element = HUDManagerServices::HUDElementType;

constexpr const char* kCheatPanelScene = "CheatPanel";
constexpr float kMusicCrossFade = 1.0f;

// Without a game config from the SDK, the default of a freshly constructed one applies, so the
// comparison at completion still has a level number.
int RateUsLevel() {
    const engine::ZeloKitGameConfig* config = engine::ZeloKit::gameConfig();
    return config ? config->RateUsLevel : engine::ZeloKitGameConfig().RateUsLevel;
}

// A saved index at the end of the int range stays there instead of overflowing.
int NextLevelIndex(int index) {
    return index == std::numeric_limits<int>::max() ? index : index + 1;
}

}  // namespace

GameState* GameState::Instance() {
    return engine::CachedInstance(_instance);
}

void GameState::Describe(engine::json::Members<GameState>& m) {
    m.Field("_eventSystem", &GameState::_eventSystem)
        .Field("_splashController", &GameState::_splashController)
        .Field("_bgm", &GameState::_bgm);
}

// Only a real change raises the event: going home after a won level sets false a second time and
// listeners hear nothing. The value is stored first, so a listener that reads IsSessionActive
// already gets the new one.
void GameState::SetIsSessionActive(bool value) {
    if (_isSessionActive == value) return;
    _isSessionActive = value;
    SessionStateUpdated.Raise(value);
}

bool GameState::IsTouchActive() const {
    // Without an event system there is no touch input to hold back.
    return !_eventSystem || _eventSystem->enabled();
}

// Without an event system this does nothing, and IsTouchActive goes on answering true.
void GameState::SetIsTouchActive(bool value) {
    if (_eventSystem) _eventSystem->SetEnabled(value);
}

void GameState::Awake() {
    if (!_instance) _instance = this;
    // The handler captures a bare this, so the subscription is kept in a member and OnDestroy
    // drops it.
    _sceneLoaded = engine::SceneManager::sceneLoaded().Subscribe(
        [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    engine::Ref<GameState> self(this);
    // AdsHelper holds this switch outside the component's control, hence the Ref that is tested on
    // each call.
    AdsHelper::SetTouchInputSwitch([self](bool active) {
        if (self) self->SetIsTouchActive(active);
    });
    engine::Application::SetTargetFrameRate(60);
    VibrationManager::Initialize();
    if (_bgm.empty()) engine::Log::Error("GameState has no background music: _bgm needs at least one track.");

    if (HUDManagerServices* hud = HUDManagerServices::Instance()) {
        hud->HideUI(Element::All);
        hud->HideCounters();
    } else {
        engine::Log::Error("GameState was created before the HUD; the HUD must wake first.");
    }

    if (_splashController) {
        // The first callback starts the hand-over to the home screen; the second brings back the
        // counters hidden above.
        _splashController->Show(
            [self](std::shared_ptr<SplashControllerContext> context) {
                if (self) self->HandOver(context);
            },
            [] {
                if (HUDManagerServices* hud = HUDManagerServices::Instance()) hud->ShowCounters();
            });
    } else {
        engine::Log::Error("GameState has no splash; the game cannot start.");
    }

    if (!GameSettings::Instance().EnableCheatBuild()) {
        engine::Input::SetMultiTouchEnabled(false);
    } else {
        engine::Input::SetMultiTouchEnabled(true);
        // This scene's arrival reaches OnSceneLoaded too, which ignores it unless the settings
        // list it as a level.
        engine::SceneManager::LoadSceneAsync(kCheatPanelScene, engine::LoadSceneMode::Additive);
    }
}

void GameState::OnDestroy() {
    if (_instance == this) AdsHelper::SetTouchInputSwitch({});
    _sceneLoaded.Reset();
    // A delay still running would otherwise call for the completion steps of a session that is
    // gone.
    StopCompletionDelay();
}

// The splash may not close until the home screen begins its transit, whose callback permits it
// again. If there is no home screen, OpenHome runs that same callback at once, so the splash is
// released either way.
void GameState::HandOver(const std::shared_ptr<SplashControllerContext>& context) {
    context->SetAllowToClose(false);
    context->SetHoldTimeBeforeHide(0.5f);
    GameStatistics::Instance().ApplySettings();
    PlayBgm();
    GoHomeScreen("game start", false, [context] { context->SetAllowToClose(true); });
}

// The number grows even when the same kind of transition follows itself, so two loads in a row
// stay distinct: once 5 has begun, a callback that carries 4 fails IsCurrent.
int GameState::BeginTransition(Transition transition) {
    _transition = transition;
    return ++_transitionNumber;
}

// GoingHome does not count here, which is what lets LoadNextScene start a level from the home
// screen.
bool GameState::IsLeavingOrLoading() const {
    return _transition == Transition::LeavingLevel || _transition == Transition::LoadingLevel;
}

void GameState::LogIgnored(const std::string& request) {
    engine::Log::Warning("The level is already changing; the " + request + " request is ignored.");
}

// The pending completion and all loads under way are called off before home opens; otherwise a win
// could still be counted, or a level could start, behind the home screen. A request ignored
// because home is already open drops its callback without running it.
void GameState::GoHomeScreen(const std::string& source, bool showTransitShadow,
                             std::function<void()> callback) {
    if (_transition == Transition::GoingHome) {
        LogIgnored("home (" + source + ")");
        return;
    }
    StopCompletionDelay();
    CancelLevelLoads();
    engine::ZeloKit::trackEvent("go_home", source);
    SetIsSessionActive(false);
    OpenHome(showTransitShadow, std::move(callback));
}

void GameState::OpenHome(bool showTransitShadow, std::function<void()> callback) {
    int transition = BeginTransition(Transition::GoingHome);
    engine::Ref<GameState> self(this);
    // The caller's callback runs even if the session has gone meanwhile; only the unloading needs
    // the component.
    auto transit = [self, callback = std::move(callback)] {
        if (callback) callback();
        if (self) self->UnloadCurrentLevel();
    };
    HomeScreenServices* home = HomeScreenServices::Instance();
    if (!home) {
        engine::Log::Error("There is no home screen to open.");
        transit();
        // No home screen will close to end the stay, so none begins.
        _transition = Transition::None;
        return;
    }
    auto closed = [self, transition] {
        if (!self) return;
        // A home screen that closes while it is being opened could not be shown; leaving it would load
        // a level the player never chose, and again and again if that level cannot load either.
        if (self->_openingHome) {
            engine::Log::Error(
                "The home screen closed while it was being opened; the game stays where it is.");
            return;
        }
        // The cheat panel may have loaded a level while home was open; one level is enough.
        if (!self->IsCurrent(transition)) return;
        self->LoadNextLevel();
    };
    // The flag is true only while Show is running, which is how the close callback tells a screen
    // that failed to open from one the player left. The Ref is tested afterwards because the
    // component must still exist for its member to be written.
    _openingHome = true;
    home->Show(closed, showTransitShadow, transit);
    if (self) _openingHome = false;
}

void GameState::UnloadCurrentLevel() {
    // The field is emptied before the unload starts, so a second call finds no loaded level and
    // does nothing.
    engine::Scene level = std::exchange(_loadedScene, {});
    if (level.isLoaded()) engine::SceneManager::UnloadSceneAsync(level);
}

void GameState::LoadNextScene() {
    if (IsLeavingOrLoading()) {
        LogIgnored("next level");
        return;
    }
    StopCompletionDelay();
    HUDManagerServices* hud = HUDManagerServices::Instance();
    // With no level loaded, as at home once its level has been unloaded, there is nothing to cover
    // or unload, and the load starts directly.
    if (!_loadedScene.isLoaded()) {
        LoadNextLevel();
        return;
    }
    int transition = BeginTransition(Transition::LeavingLevel);
    engine::Ref<GameState> self(this);
    // Going home on the way cancels the rest.
    auto leave = [self, transition] {
        if (!self || !self->IsCurrent(transition)) return;
        // Taking the scene out of the field keeps a home request made during the unload from
        // unloading it a second time.
        engine::Scene level = std::exchange(self->_loadedScene, {});
        if (!level.isLoaded()) {
            self->LoadNextLevel();
            return;
        }
        auto unloading = engine::SceneManager::UnloadSceneAsync(level, [self, transition] {
            if (self && self->IsCurrent(transition)) self->LoadNextLevel();
        });
        // The next load normally waits for the unload's callback. When no unload operation was
        // created, it starts here instead, so the session does not stay stuck in LeavingLevel.
        if (!unloading) self->LoadNextLevel();
    };
    if (hud) {
        hud->ShowTransitShadow(leave, 0.0f);
    } else {
        leave();
    }
}

void GameState::LoadNextLevel() {
    GameStatistics& statistics = GameStatistics::Instance();
    const GameSettings& settings = GameSettings::Instance();
    int daysPerWeek = settings.DaysPerWeek();
    // The level number is read before the index moves, so it is that of the level being left. With
    // 7 days per week, going on from level 7 or 14 changes the track, and so does restarting one
    // of them. The first test keeps a zero out of the remainder.
    if (daysPerWeek >= 1 && LevelNumber() % daysPerWeek == 0) PlayBgm();
    std::string scene;
    if (statistics.NeedIncreaseLevel()) {
        // The scene is looked up while the index still names the finished level; raising the index
        // first would shift the lookup by one.
        scene = statistics.GetNextLevel().Scene();
        statistics.SetLevelIndex(NextLevelIndex(statistics.LevelIndex()));
    } else {
        scene = statistics.GetCurrentLevel().Scene();
    }
    // The mark is used up here. After a failed load the index has already moved, so leaving home
    // again asks for the same level and not the one after it.
    statistics.SetNeedIncreaseLevel(false);
    LoadLevel(scene);
}

void GameState::LoadLevel(const std::string& sceneName) {
    if (HintArrowFactory* arrows = HintArrowFactory::Instance()) arrows->ReturnAllProducts();
    // Earlier loads still under way lose their claim before the new one is listed, so at most one
    // entry is wanted at a time.
    CancelLevelLoads();
    int transition = BeginTransition(Transition::LoadingLevel);
    if (!engine::SceneManager::CanLoad(sceneName)) {
        FailLevelLoad(sceneName);
        return;
    }
    auto operation = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!operation) {
        FailLevelLoad(sceneName);
        return;
    }
    // The entry is listed before the completion handler is attached, because that handler finds
    // its load by the transition number.
    _levelLoads.push_back({transition, sceneName, true});
    engine::Ref<GameState> self(this);
    operation->OnCompleted([self, transition](engine::AsyncOperation&) {
        if (self) self->OnLevelLoadCompleted(transition);
    });
}

// Cancelled entries are marked and kept, not erased. OnSceneLoaded needs them to recognise a late
// scene; without its entry, that scene would be taken as the current level.
void GameState::CancelLevelLoads() {
    for (LevelLoad& load : _levelLoads) load.wanted = false;
}

// Relies on OnSceneLoaded running before the operation completes: a scene that arrived has had its
// entry erased, so the search finds nothing. A cancelled load that fails is removed without
// sending the player anywhere.
void GameState::OnLevelLoadCompleted(int transition) {
    auto load = std::find_if(_levelLoads.begin(), _levelLoads.end(),
                             [transition](const LevelLoad& l) { return l.transition == transition; });
    if (load == _levelLoads.end()) return;
    // The load completed without reporting its scene: it failed, and the player must not wait for ever.
    LevelLoad failed = *load;
    _levelLoads.erase(load);
    if (failed.wanted) FailLevelLoad(failed.scene);
}

// Lifts the transit shadow, which LoadNextScene may have left over the view, before showing home.
// It opens home directly and not through GoHomeScreen, so a failed load is not tracked as a
// go_home event.
void GameState::FailLevelLoad(const std::string& sceneName) {
    engine::Log::Error("The level scene '" + sceneName + "' could not be loaded; the player stays home.");
    if (HUDManagerServices* hud = HUDManagerServices::Instance()) hud->HideTransitShadow({});
    SetIsSessionActive(false);
    OpenHome(false, {});
}

void GameState::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (!GameSettings::Instance().ContainsLevel(scene.name())) return;
    engine::Log::Info("Scene loaded: " + scene.name());
    // Loads arrive in the order asked, so the first entry with this name is the right one. If a
    // level was asked for, cancelled and asked for again, the first arrival matches the cancelled
    // entry and is unloaded, and the second is kept.
    auto load = std::find_if(_levelLoads.begin(), _levelLoads.end(),
                             [&scene](const LevelLoad& l) { return l.scene == scene.name(); });
    bool awaited = load != _levelLoads.end();
    if (awaited) {
        bool wanted = load->wanted;
        _levelLoads.erase(load);
        if (!wanted) {
            engine::Log::Info("The level scene '" + scene.name() +
                              "' arrived after the player went home; it is unloaded.");
            engine::SceneManager::UnloadSceneAsync(scene);
            return;
        }
    }
    // A level scene without an entry also becomes the current one, so it can be left and unloaded
    // later, but the session start below is skipped for it.
    _loadedScene = scene;
    engine::SceneManager::SetActiveScene(scene);
    int level = LevelNumber();
    Analytics::TrackTutorialStartLevel(level);
    engine::ZeloKit::trackLevelStarted(level);
    if (awaited) OnLevelSceneLoaded();
}

// The level the session asked for is there.
void GameState::OnLevelSceneLoaded() {
    // From here on completion, restart and skip are accepted again; each of them refuses while a
    // transition is under way.
    _transition = Transition::None;
    if (HUDManagerServices* hud = HUDManagerServices::Instance()) hud->HideTransitShadow({});
    // This is the only place where the completion flag is cleared, which limits each loaded level
    // to one accepted completion.
    _completionRequested = false;
    SetIsSessionActive(true);

    GameStatistics& statistics = GameStatistics::Instance();
    const GameSettings::StoryDialog* dialog = nullptr;
    if (!GameSettings::Instance().TryGetStoryDialogForEvent(statistics.CurrentStoryEvent(), dialog)) {
        NewLevelSceneLoaded.Raise();
        return;
    }
    StoryScreenServices* story = StoryScreenServices::Instance();
    if (!story) {
        // The event stays, so that the dialog shows once the story screen is there.
        engine::Log::Warning("There is no story screen for the story event '" +
                             statistics.CurrentStoryEvent() + "'; the level starts without it.");
        NewLevelSceneLoaded.Raise();
        return;
    }
    if (HUDManagerServices* hud = HUDManagerServices::Instance()) hud->HideUI(Element::All);
    engine::Ref<GameState> self(this);
    story->Show(*dialog, [self] {
        if (!self) return;
        // Listeners run before the story event is cleared, so they can still read which one was
        // shown. Clearing it keeps the dialog from returning with the next level.
        self->NewLevelSceneLoaded.Raise();
        GameStatistics::Instance().SetCurrentStoryEvent("");
    });
}

void GameState::CompleteScene(float delay) {
    if (_completionRequested) {
        engine::Log::Warning("The level was already completed; a second completion is ignored.");
        return;
    }
    // A goal of the level being left is no longer played.
    if (_transition != Transition::None) {
        engine::Log::Warning("No level is being played; the completion is ignored.");
        return;
    }
    // Set at the request and not when the steps run, so a second request during the delay is
    // refused too.
    _completionRequested = true;
    engine::Ref<GameState> self(this);
    _completionDelay = engine::Tweens::NewSequence()
                           .AppendInterval(delay)
                           .AppendCallback([self] {
                               if (self) self->CompleteSceneActions();
                           })
                           .SetTarget(this);
}

// Stopping the delay before it fires means the win does not count, since the mark to advance is
// set only in the completion steps. A restart during the delay therefore plays the same level
// again.
void GameState::StopCompletionDelay() {
    if (_completionDelay) _completionDelay.Kill();
    _completionDelay = {};
}

void GameState::CompleteSceneActions() {
    // The sequence is running this very call, so its handle is dropped and a later
    // StopCompletionDelay has nothing to kill.
    _completionDelay = {};
    int level = LevelNumber();
    Analytics::TrackTutorialCompleteLevel(level);
    engine::ZeloKit::trackLevelCompleted(level, 0);
    _somethingPositive = true;
    if (GameplayCameraServices* camera = GameplayCameraServices::Instance()) camera->OnCompleteScene();
    SceneCompleted.Raise();
    // The mark must be set before the result screen opens, because the answer leads on to
    // LoadNextLevel, which reads it.
    GameStatistics::Instance().SetNeedIncreaseLevel(true);

    ResultScreenServices::Parameters parameters;
    parameters.SetIsWin(true);
    parameters.SetEarnMoney(GameSettings::Instance().GetRewardForIngameLevel(level).MoneyReward());
    parameters.SetLevel(level);
    parameters.SetShowRateApp(level == RateUsLevel());
    engine::Ref<GameState> self(this);
    auto answered = [self](const ResultScreenServices::Result& result) {
        if (self) self->OnResult(result);
    };
    if (ResultScreenServices* screen = ResultScreenServices::Instance()) {
        screen->Show(parameters, answered);
    } else {
        engine::Log::Error("There is no result screen to open; the next level loads.");
        // A default result takes the place of the player's answer, so a won level still leads
        // somewhere.
        answered(ResultScreenServices::Result());
    }
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->Victory();
    // The session turns inactive after SceneCompleted was raised, so its listeners run before
    // those of the session change.
    SetIsSessionActive(false);
}

void GameState::OnResult(const ResultScreenServices::Result& result) {
    if (result.IsGoingHome()) {
        GoHomeScreen("result", true, {});
    } else {
        LoadNextScene();
    }
}

// Stricter than LoadNextScene: a restart is refused at home as well, where no level is being
// played.
void GameState::RestartCurrentLevel() {
    if (_transition != Transition::None) {
        LogIgnored("restart");
        return;
    }
    StopCompletionDelay();
    engine::ZeloKit::trackEvent("restart_level", LevelNumber());
    SetIsSessionActive(false);
    // A level that was already won has its mark to advance set; without clearing it, the restart
    // would load the next level.
    GameStatistics::Instance().SetNeedIncreaseLevel(false);
    LoadNextScene();
}

void GameState::SkipCurrentLevel() {
    if (_transition != Transition::None) {
        LogIgnored("skip");
        return;
    }
    StopCompletionDelay();
    engine::ZeloKit::trackEvent("skip_level", LevelNumber());
    // Sets the same mark as a win, but there is no reward, no result screen and no SceneCompleted.
    GameStatistics::Instance().SetNeedIncreaseLevel(true);
    LoadNextScene();
}

// The event name is stored and not shown here; OnLevelSceneLoaded looks up its dialog when the
// next requested level arrives. Player levels other than 1 and 2 leave a stored event as it is.
void GameState::OnPlayerLevelChanged(int level) {
    if (level == 1) GameStatistics::Instance().SetCurrentStoryEvent("first_advance");
    if (level == 2) GameStatistics::Instance().SetCurrentStoryEvent("second_advance");
    PlayerLevelChanged.Raise(level);
}

void GameState::PlayBgm() {
    if (_bgm.empty()) {
        engine::Log::Error("GameState has no background music to play.");
        return;
    }
    // Brings a position outside the track list back to the first track before it is used as an
    // index.
    if (_nextBgm < 0 || _nextBgm >= static_cast<int>(_bgm.size())) _nextBgm = 0;
    if (auto* director = Tolvar::SoundDirector::SoundDirector::Instance()) {
        director->PlayMusic(_bgm[static_cast<std::size_t>(_nextBgm)], kMusicCrossFade);
    } else {
        engine::Log::Warning("There is no SoundDirector to play the background music.");
    }
    // Three tracks play as 0, 1, 2 and then 0 again. The turn passes even when no director was
    // there to play the track.
    _nextBgm = (_nextBgm + 1) % static_cast<int>(_bgm.size());
}

int GameState::LevelNumber() {
    return GameStatistics::Instance().GetCurrentLevel().Level();
}
