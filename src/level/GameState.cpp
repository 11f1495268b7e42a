#include "level/GameState.h"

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

int RateUsLevel() {
    const engine::ZeloKitGameConfig* config = engine::ZeloKit::gameConfig();
    return config ? config->RateUsLevel : engine::ZeloKitGameConfig().RateUsLevel;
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

void GameState::SetIsSessionActive(bool value) {
    if (_isSessionActive == value) return;
    _isSessionActive = value;
    SessionStateUpdated.Raise(value);
}

bool GameState::IsTouchActive() const {
    // Without an event system there is no touch input to hold back.
    return !_eventSystem || _eventSystem->enabled();
}

void GameState::SetIsTouchActive(bool value) {
    if (_eventSystem) _eventSystem->SetEnabled(value);
}

void GameState::Awake() {
    if (!_instance) _instance = this;
    _sceneLoaded = engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
    engine::Ref<GameState> self(this);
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
        engine::SceneManager::LoadSceneAsync(kCheatPanelScene, engine::LoadSceneMode::Additive);
    }
}

void GameState::OnDestroy() {
    if (_instance == this) AdsHelper::SetTouchInputSwitch({});
    engine::SceneManager::sceneLoaded().Remove(_sceneLoaded);
    StopWaitingForLevel();
    StopCompletionDelay();
}

void GameState::HandOver(const std::shared_ptr<SplashControllerContext>& context) {
    context->SetAllowToClose(false);
    context->SetHoldTimeBeforeHide(0.5f);
    GameStatistics::Instance().ApplySettings();
    PlayBgm();
    GoHomeScreen("game start", false, [context] { context->SetAllowToClose(true); });
}

void GameState::GoHomeScreen(const std::string& source, bool showTransitShadow,
                             std::function<void()> callback) {
    StopCompletionDelay();
    engine::ZeloKit::trackEvent("go_home", source);
    SetIsSessionActive(false);
    OpenHome(showTransitShadow, std::move(callback));
}

void GameState::OpenHome(bool showTransitShadow, std::function<void()> callback) {
    engine::Ref<GameState> self(this);
    auto transit = [self, callback = std::move(callback)] {
        if (callback) callback();
        if (self) self->UnloadCurrentLevel();
    };
    HomeScreenServices* home = HomeScreenServices::Instance();
    if (!home) {
        engine::Log::Error("There is no home screen to open.");
        transit();
        return;
    }
    auto closed = [self] {
        if (!self) return;
        // A home screen that closes while it is being opened could not be shown; leaving it would load
        // a level the player never chose, and again and again if that level cannot load either.
        if (self->_openingHome) {
            engine::Log::Error(
                "The home screen closed while it was being opened; the game stays where it is.");
            return;
        }
        self->LoadNextLevel();
    };
    _openingHome = true;
    home->Show(closed, showTransitShadow, transit);
    if (self) _openingHome = false;
}

void GameState::UnloadCurrentLevel() {
    if (_loadedScene.isLoaded()) engine::SceneManager::UnloadSceneAsync(_loadedScene);
}

void GameState::LoadNextScene() {
    StopCompletionDelay();
    HUDManagerServices* hud = HUDManagerServices::Instance();
    if (!_loadedScene.isLoaded()) {
        LoadNextLevel();
        return;
    }
    engine::Ref<GameState> self(this);
    auto leave = [self] {
        if (!self) return;
        if (!self->_loadedScene.isLoaded()) {
            self->LoadNextLevel();
            return;
        }
        auto unloading = engine::SceneManager::UnloadSceneAsync(self->_loadedScene, [self] {
            if (self) self->LoadNextLevel();
        });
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
    if (daysPerWeek >= 1 && LevelNumber() % daysPerWeek == 0) PlayBgm();
    std::string scene;
    if (statistics.NeedIncreaseLevel()) {
        scene = statistics.GetNextLevel().Scene();
        statistics.SetLevelIndex(statistics.LevelIndex() + 1);
    } else {
        scene = statistics.GetCurrentLevel().Scene();
    }
    statistics.SetNeedIncreaseLevel(false);
    LoadLevel(scene);
}

void GameState::LoadLevel(const std::string& sceneName) {
    if (HintArrowFactory* arrows = HintArrowFactory::Instance()) arrows->ReturnAllProducts();
    StopWaitingForLevel();
    if (!engine::SceneManager::CanLoad(sceneName)) {
        FailLevelLoad(sceneName);
        return;
    }
    _loadingScene = sceneName;
    int load = ++_loadCount;
    _levelLoaded = engine::SceneManager::sceneLoaded().Add(
        [this](engine::Scene scene, engine::LoadSceneMode) { OnLevelSceneLoaded(scene); });
    auto operation = engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!operation) {
        FailLevelLoad(sceneName);
        return;
    }
    // A load that completes without reporting its scene has failed; the player must not wait for ever.
    engine::Ref<GameState> self(this);
    operation->OnCompleted([self, load, sceneName](engine::AsyncOperation&) {
        if (self && self->_loadCount == load && !self->_loadingScene.empty()) self->FailLevelLoad(sceneName);
    });
}

void GameState::FailLevelLoad(const std::string& sceneName) {
    engine::Log::Error("The level scene '" + sceneName + "' could not be loaded; the player stays home.");
    StopWaitingForLevel();
    if (HUDManagerServices* hud = HUDManagerServices::Instance()) hud->HideTransitShadow({});
    SetIsSessionActive(false);
    OpenHome(false, {});
}

void GameState::StopWaitingForLevel() {
    if (_levelLoaded) engine::SceneManager::sceneLoaded().Remove(_levelLoaded);
    _levelLoaded = {};
    _loadingScene.clear();
}

void GameState::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (!GameSettings::Instance().ContainsLevel(scene.name())) return;
    _loadedScene = scene;
    engine::SceneManager::SetActiveScene(scene);
    int level = LevelNumber();
    Analytics::TrackTutorialStartLevel(level);
    engine::ZeloKit::trackLevelStarted(level);
}

void GameState::OnLevelSceneLoaded(engine::Scene scene) {
    engine::Log::Info("Scene loaded: " + scene.name());
    if (scene.name() != _loadingScene) return;
    StopWaitingForLevel();
    if (HUDManagerServices* hud = HUDManagerServices::Instance()) hud->HideTransitShadow({});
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
        self->NewLevelSceneLoaded.Raise();
        GameStatistics::Instance().SetCurrentStoryEvent("");
    });
}

void GameState::CompleteScene(float delay) {
    if (_completionRequested) {
        engine::Log::Warning("The level was already completed; a second completion is ignored.");
        return;
    }
    _completionRequested = true;
    engine::Ref<GameState> self(this);
    _completionDelay = engine::Tweens::NewSequence()
                           .AppendInterval(delay)
                           .AppendCallback([self] {
                               if (self) self->CompleteSceneActions();
                           })
                           .SetTarget(this);
}

void GameState::StopCompletionDelay() {
    if (_completionDelay) _completionDelay.Kill();
    _completionDelay = {};
}

void GameState::CompleteSceneActions() {
    _completionDelay = {};
    int level = LevelNumber();
    Analytics::TrackTutorialCompleteLevel(level);
    engine::ZeloKit::trackLevelCompleted(level, 0);
    _somethingPositive = true;
    if (GameplayCameraServices* camera = GameplayCameraServices::Instance()) camera->OnCompleteScene();
    SceneCompleted.Raise();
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
        answered(ResultScreenServices::Result());
    }
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->Victory();
    SetIsSessionActive(false);
}

void GameState::OnResult(const ResultScreenServices::Result& result) {
    if (result.IsGoingHome()) {
        GoHomeScreen("result", true, {});
    } else {
        LoadNextScene();
    }
}

void GameState::RestartCurrentLevel() {
    StopCompletionDelay();
    engine::ZeloKit::trackEvent("restart_level", LevelNumber());
    SetIsSessionActive(false);
    GameStatistics::Instance().SetNeedIncreaseLevel(false);
    LoadNextScene();
}

void GameState::SkipCurrentLevel() {
    StopCompletionDelay();
    engine::ZeloKit::trackEvent("skip_level", LevelNumber());
    GameStatistics::Instance().SetNeedIncreaseLevel(true);
    LoadNextScene();
}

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
    if (_nextBgm < 0 || _nextBgm >= static_cast<int>(_bgm.size())) _nextBgm = 0;
    if (auto* director = Tolvar::SoundDirector::SoundDirector::Instance()) {
        director->PlayMusic(_bgm[static_cast<std::size_t>(_nextBgm)], kMusicCrossFade);
    } else {
        engine::Log::Warning("There is no SoundDirector to play the background music.");
    }
    _nextBgm = (_nextBgm + 1) % static_cast<int>(_bgm.size());
}

int GameState::LevelNumber() {
    return GameStatistics::Instance().GetCurrentLevel().Level();
}
