#pragma once
// A run of the day loop for tests: its own engine, a temporary data folder, small settings with
// levels built in code, and a main scene as the game has it, with stand-ins for what lives above the
// level code: a HUD that records what it is asked and covers the view at once, and home, result and
// story screens that stay open until the test answers for the player.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GameDataManager.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "level/GameState.h"
#include "level/HUDManagerServices.h"
#include "level/HomeScreenServices.h"
#include "level/QuestTrigger.h"
#include "level/ResultScreenServices.h"
#include "level/StoryScreenServices.h"
#include "platform/Engine.h"
#include "platform/audio/AudioAssets.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/ZeloKit.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "services/AudioScene.h"
#include "support/InterfaceTestKit.h"
#include "support/TempFolder.h"

namespace testing_session {

using Element = HUDManagerServices::HUDElementType;

class RecordingHints : public HintsHandlerServices {
public:
    void ShowHint(const std::string& text, bool) override { calls.push_back("show " + text); }
    void HideHint(bool) override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

// The HUD as the level code sees it; the transit shadow covers and uncovers at once.
class RecordingHud : public engine::Behaviour, public HUDManagerServices {
public:
    void Awake() override { SetInstance(this); }

    void HideUI(HUDElementType elements) override { hidden.push_back(elements); }
    void HideCounters() override { countersShown = false; }
    void ShowCounters() override { countersShown = true; }
    void ShowTransitShadow(std::function<void()> callback, float) override {
        ++shadowShows;
        covered = true;
        if (callback) callback();
    }
    void HideTransitShadow(std::function<void()> callback) override {
        ++shadowHides;
        covered = false;
        if (callback) callback();
    }
    void ShowPauseIfAllowed() override { ++pauseRequests; }
    void SetTutorialText(const std::string&, float) override {}
    void UpdateProgeress(const std::optional<ProgressData>& progressData) override {
        if (progressData) progress.push_back(*progressData);
    }
    HintsHandlerServices* HintsHandler() override { return &hints; }
    InteractionElementsHandlerServices* InteractionElementsHandler() override { return nullptr; }

    std::vector<HUDElementType> hidden;
    std::vector<ProgressData> progress;
    bool countersShown = true;
    bool covered = false;
    int shadowShows = 0;
    int shadowHides = 0;
    int pauseRequests = 0;
    RecordingHints hints;
};

// The home screen: open until the player leaves it.
class FakeHome : public HomeScreenServices {
public:
    void Show(std::function<void()> closed, bool showTransitShadow,
              std::function<void()> transitCallback) override {
        ++opened;
        lastWithShadow = showTransitShadow;
        _closed = std::move(closed);
        // Without a shadow the screen starts to load at once; the recording HUD covers at once too.
        if (transitCallback) transitCallback();
    }
    bool IsOpen() const { return static_cast<bool>(_closed); }
    void Leave() {
        ASSERT_TRUE(IsOpen()) << "the home screen is not open";
        auto closed = std::move(_closed);
        _closed = {};
        closed();
    }

    int opened = 0;
    bool lastWithShadow = false;

private:
    std::function<void()> _closed;
};

class FakeResult : public ResultScreenServices {
public:
    void Show(Parameters parameters, std::function<void(Result)> closed) override {
        shown.push_back(parameters);
        _closed = std::move(closed);
    }
    bool IsOpen() const { return static_cast<bool>(_closed); }
    void Answer(bool goingHome) {
        ASSERT_TRUE(IsOpen()) << "the result screen is not open";
        auto closed = std::move(_closed);
        _closed = {};
        Result result;
        result.SetIsGoingHome(goingHome);
        closed(result);
    }

    std::vector<Parameters> shown;

private:
    std::function<void(Result)> _closed;
};

class FakeStory : public StoryScreenServices {
public:
    void Show(GameSettings::StoryDialog dialog, std::function<void()> closed) override {
        shown.push_back(dialog.Event());
        _closed = std::move(closed);
    }
    bool IsOpen() const { return static_cast<bool>(_closed); }
    void Close() {
        auto closed = std::move(_closed);
        _closed = {};
        closed();
    }

    std::vector<std::string> shown;

private:
    std::function<void()> _closed;
};

// Seven levels over five scenes, a week of five days, no story dialogs unless a test adds them.
inline constexpr std::string_view kSessionSettings = R"({
  "_daysPerWeek": 5,
  "_levels": [{"_scene": "Level_A"}, {"_scene": "Level_B"}, {"_scene": "Level_C"}, {"_scene": "Level_D"},
              {"_scene": "Level_E"}, {"_scene": "Level_F"}, {"_scene": "Level_G"}],
  "_levelRewartSettings": {"_startReward": {"_fromLevel": 1, "_moneyReward": 100},
                           "_increaseRewardInterval": 5, "_increaseMoneyRewardValue": 25},
  "_story": {"_storyDialogs": []}
})";

class SessionTest : public ::testing::Test {
protected:
    SessionTest() : _savedSettings(GameSettings::Instance()) {
        engine::DataFolder::Set(folder.Path());
        SettingsOverrideGate::Reset();
        GameDataManager::ResetInstance();
        std::string error;
        GameSettings settings;
        EXPECT_TRUE(GameSettings::ReadAsset(kSessionSettings, settings, &error)) << error;
        GameSettings::Instance() = settings;
        HomeScreenServices::SetInstance(home);
        ResultScreenServices::SetInstance(result);
        StoryScreenServices::SetInstance(story);
        for (const char* scene :
             {"Level_A", "Level_B", "Level_C", "Level_D", "Level_E", "Level_F", "Level_G"})
            RegisterLevel(scene);
    }
    ~SessionTest() override {
        HomeScreenServices::SetInstance(nullptr);
        ResultScreenServices::SetInstance(nullptr);
        StoryScreenServices::SetInstance(nullptr);
        GameSettings::Instance() = _savedSettings;
        SettingsOverrideGate::Reset();
        GameDataManager::ResetInstance();
        engine::KeyValueStore::CloseCurrent();
    }

    // A level scene with a floor and its goal; `built` runs inside the build, after the goal is made.
    void RegisterLevel(const std::string& name, std::function<void()> built = {}) {
        engine::SceneManager::RegisterBuilder(name, [this, name, built](engine::Scene) {
            engine::GameObject::Create("Floor")->SetTag("Floor");
            auto* goal = engine::GameObject::Create("Goal")->AddComponent<QuestTrigger>();
            goal->_levelDescription = "Tidy " + name;
            if (built) built();
            builtLevels.push_back(name);
        });
    }

    // The main scene in the order of the game's: the HUD first, then the session with its splash.
    void LoadMain() {
        engine::SceneManager::RegisterBuilder("Main", [this](engine::Scene) {
            hud = engine::GameObject::Create("HUD")->AddComponent<RecordingHud>();
            events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
            testing_audio::BuildDirector();
            testing_audio::BuildPlayer();
            engine::Canvas* canvas = testing_support::CreateCanvas("SplashCanvas", 100);
            auto* splashObject = engine::GameObject::Create("Splash", canvas->transform());
            splashObject->SetActive(false);
            splash = splashObject->AddComponent<SplashController>();
            splash->_background = splashObject->AddComponent<engine::Image>();
            auto* sessionObject = testing_audio::Sleeping("GameState");
            session = sessionObject->AddComponent<GameState>();
            session->_eventSystem = events.get();
            session->_splashController = splash.get();
            for (const char* track : {"Music/Bgm1", "Music/Bgm2", "Music/Bgm3"})
                session->_bgm.push_back(engine::AudioAssets::FindClip(track));
            sessionObject->SetActive(true);
        });
        engine::SceneManager::LoadScene("Main");
    }

    // Loads the main scene and starts the SDK, then runs until the home screen is open.
    void StartGame() {
        LoadMain();
        engine::ZeloKit::init(Keys());
        for (int i = 0; i < 20 && !home->IsOpen(); ++i) Frames(1);
        ASSERT_TRUE(home->IsOpen());
    }

    static engine::ZeloKitConfig Keys() {
        engine::ZeloKitConfig config;
        config.appKey = "testkey";
        config.attributionKey = "TESTATTRIBUTION00000000000000000";
        return config;
    }

    void Frames(int count) { testing_support::Frames(game, count); }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Leaves home and runs until the level scene has loaded.
    void PlayFromHome() {
        home->Leave();
        Frames(2);
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    static GameStatistics& Progress() { return GameStatistics::Instance(); }

    testing_support::TempFolder folder;
    engine::Engine game;
    std::shared_ptr<FakeHome> home = std::make_shared<FakeHome>();
    std::shared_ptr<FakeResult> result = std::make_shared<FakeResult>();
    std::shared_ptr<FakeStory> story = std::make_shared<FakeStory>();
    engine::Ref<RecordingHud> hud;
    engine::Ref<engine::EventSystem> events;
    engine::Ref<SplashController> splash;
    engine::Ref<GameState> session;
    std::vector<std::string> builtLevels;

private:
    GameSettings _savedSettings;
};

}  // namespace testing_session
