// The day loop as the player goes through it: start-up behind the splash, home, a level loaded on top of
// the main scene, the goal completing it, the result and the next day.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "SessionScene.h"
#include "level/GameplayCameraServices.h"
#include "platform/ContentFolder.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/input/Input.h"
#include "platform/json/Json.h"
#include "services/AdsHelper.h"
#include "support/FakeNpc.h"

namespace {

using engine::HeadlessAudio;
using testing_session::Element;
using testing_session::SessionTest;

// Both the call and the event must match exactly. With the event left out, only calls recorded
// with an empty event are counted.
int Tracked(const std::string& call, const std::string& event = {}) {
    int count = 0;
    for (const auto& tracked : engine::SdkStandIn::TrackedCalls())
        if (tracked.call == call && tracked.event == event) ++count;
    return count;
}

// Compares whole records, arguments included, and says nothing about how often or in what order
// they came.
bool WasTracked(const engine::TrackedCall& expected) {
    for (const auto& tracked : engine::SdkStandIn::TrackedCalls())
        if (tracked == expected) return true;
    return false;
}

// The music tracks in the order they were started.
std::vector<std::string> MusicStarts() {
    // Filtering by the two music sources keeps effects such as the victory sound out of the list.
    // A clip started twice appears twice.
    std::vector<std::string> clips;
    for (const auto& start : HeadlessAudio::Starts())
        if (start.source == "Music1" || start.source == "Music2") clips.push_back(start.clip);
    return clips;
}

// Writes what the completion steps do, in the order they do it.
class Journal {
public:
    // The camera and the SceneCompleted handler write into the same list, which is what makes
    // their order comparable.
    std::vector<std::string> entries;
};

class JournalingCamera : public engine::Behaviour, public GameplayCameraServices {
public:
    engine::Camera* Camera() const override { return nullptr; }
    engine::Transform* Target() const override { return nullptr; }
    void SetTarget(engine::Transform*) override {}
    // The entry itself records whether the completion had been tracked exactly once by the time
    // the camera was told, so one string comparison checks both steps.
    void OnCompleteScene() override {
        journal->entries.push_back(Tracked("trackLevelCompleted") == 1 ? "camera after analytics" : "camera");
    }
    // Not owned, and used without a null check, so it must be set before the level completes.
    Journal* journal = nullptr;
};

class CheeringNpc : public FakeNpc {
public:
    // Keeps the frame number of each positive reaction, so that both the number of cheers and the
    // distance between two characters can be checked.
    void ShowReaction(Reaction reaction, ReactionType) override {
        if (reaction == Reaction::Positive) cheeredAt.push_back(engine::Time::frameCount());
    }
    std::vector<int> cheeredAt;
};

class GameStateTest : public SessionTest {
protected:
    // Completes the level as its goal would and waits out the goal's delay.
    void WinLevel() {
        // The delay is read from the goal of the level now loaded, and the extra tenth of a second
        // carries the wait past it. A failed ASSERT ends only this helper; the calling test runs
        // on.
        auto* goal = engine::FindObjectOfType<QuestTrigger>();
        ASSERT_NE(goal, nullptr);
        session->CompleteScene(goal->_completeSceneDelay);
        Seconds(goal->_completeSceneDelay + 0.1f);
        ASSERT_TRUE(result->IsOpen());
    }

    // Counts loaded scenes by whether the settings list their name, so the main scene and other
    // screens do not count. More than one means that an old level was left loaded.
    static int LevelScenes() {
        int count = 0;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            count +=
                GameSettings::Instance().ContainsLevel(engine::SceneManager::GetSceneAt(i).name()) ? 1 : 0;
        return count;
    }
    // A second look at leftovers: a goal that outlived its level shows here even when the scene
    // count is right.
    static int Goals() { return static_cast<int>(engine::FindObjectsOfType<QuestTrigger>().size()); }
};

TEST_F(GameStateTest, StartUpHandsOverFromTheSplashToHome) {
    LoadMain();
    EXPECT_EQ(hud->hidden, std::vector<Element>{Element::All});
    EXPECT_FALSE(hud->countersShown);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FALSE(engine::Input::multiTouchEnabled());

    // Nothing of the game starts before the SDK is ready.
    Frames(40);
    EXPECT_EQ(home->opened, 0);
    EXPECT_FALSE(SettingsOverrideGate::IsPassed());
    EXPECT_TRUE(hud->countersShown) << "the splash has finished appearing";

    engine::ZeloKit::init(Keys());
    // Home may open on any of the next ten frames; the loop stops at the first one, and the count
    // below makes sure that it opened only once.
    for (int i = 0; i < 10 && !home->IsOpen(); ++i) Frames(1);
    ASSERT_EQ(home->opened, 1);
    EXPECT_FALSE(home->lastWithShadow);
    EXPECT_TRUE(WasTracked({"trackEvent", "go_home", {std::string("game start")}}));
    EXPECT_EQ(MusicStarts(), std::vector<std::string>{"Music/Bgm1"});
    EXPECT_FALSE(session->IsSessionActive());

    // The splash closes after its minimum and the session's half-second hold.
    ASSERT_TRUE(splash);
    // Long enough for the splash's minimum time, the hold and the fade together.
    Seconds(2.0f);
    EXPECT_FALSE(splash) << "the splash destroys itself once it has faded out";
}

TEST_F(GameStateTest, ALevelLoadsAdditivelyBecomesActiveAndIsAnnouncedAfterItsObjectsExist) {
    StartGame();
    bool goalExisted = false;
    int announced = 0;
    std::vector<bool> sessionStates;
    // The goal is looked up inside the handler, because after the frame it would exist whether or
    // not the announcement came too early.
    auto announcement = session->NewLevelSceneLoaded.Subscribe([&] {
        ++announced;
        goalExisted = engine::FindObjectOfType<QuestTrigger>() != nullptr;
    });
    auto states =
        session->SessionStateUpdated.Subscribe([&](bool active) { sessionStates.push_back(active); });

    // Home is left directly here, as the test needs the moment between the request and the load.
    home->Leave();
    EXPECT_EQ(announced, 0) << "the scene loads on a later frame";
    Frames(1);

    ASSERT_EQ(announced, 1);
    EXPECT_TRUE(goalExisted);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2) << "the level is added on top of the main scene";
    EXPECT_EQ(ActiveScene(), "Level_A");
    EXPECT_TRUE(session->IsSessionActive());
    EXPECT_EQ(sessionStates, std::vector<bool>{true});
    EXPECT_TRUE(WasTracked({"trackLevelStarted", "", {1}}));
    EXPECT_EQ(hud->shadowHides, 1);
}

TEST_F(GameStateTest, TheGoalCompletesAfterItsDelayAndTheStepsRunInOrder) {
    StartGame();
    Journal journal;
    PlayFromHome();
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<JournalingCamera>();
    camera->journal = &journal;
    auto* npc1 = engine::GameObject::Create("Npc1")->AddComponent<CheeringNpc>();
    auto* npc2 = engine::GameObject::Create("Npc2")->AddComponent<CheeringNpc>();
    session->AddNPC(npc1);
    session->AddNPC(npc2);
    // The entry depends on whether the won flag is already set while the handlers run. The plain
    // "completed" expected below means that the flag is set only after them.
    auto completed = session->SceneCompleted.Subscribe([&] {
        journal.entries.push_back(Progress().NeedIncreaseLevel() ? "completed, flag set" : "completed");
    });
    // Drops the sounds of the start-up, so that the count below covers this completion alone.
    HeadlessAudio::Clear();

    session->CompleteScene(1.0f);
    // 0.9 s and then 0.2 s put one check on each side of the 1 s delay.
    Seconds(0.9f);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_FALSE(result->IsOpen());
    Seconds(0.2f);

    // Together with the flag check this fixes the order: analytics, camera, the completed event,
    // then the won flag.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"camera after analytics", "completed"}));
    EXPECT_TRUE(Progress().NeedIncreaseLevel());
    ASSERT_EQ(result->shown.size(), 1u);
    const auto& parameters = result->shown[0];
    EXPECT_TRUE(parameters.IsWin());
    EXPECT_EQ(parameters.EarnMoney(), 100);
    EXPECT_EQ(parameters.Level(), 1);
    EXPECT_TRUE(parameters.ShowRateApp()) << "the remote RateUsLevel is 1 by default";
    EXPECT_EQ(HeadlessAudio::CountOf("Sounds/Victory"), 1);
    EXPECT_FALSE(session->IsSessionActive());

    // The characters cheer from the next frame on, 0.15 s apart.
    Seconds(0.5f);
    ASSERT_EQ(npc1->cheeredAt.size(), 1u);
    ASSERT_EQ(npc2->cheeredAt.size(), 1u);
    // At 60 frames a second 0.15 s are 9 frames; one frame either way is allowed for rounding.
    EXPECT_NEAR(npc2->cheeredAt[0] - npc1->cheeredAt[0], 9, 1) << "0.15 s apart";
}

TEST_F(GameStateTest, ASecondCompletionOfTheSameLevelIsLoggedAndIgnored) {
    StartGame();
    PlayFromHome();
    engine::LogCapture log;
    // The second call comes while the first still waits out its delay, the third after the level
    // is won. Both are refused, which makes the two warnings expected below.
    session->CompleteScene(1.0f);
    session->CompleteScene(1.0f);
    Seconds(1.5f);
    session->CompleteScene(0.0f);
    Seconds(0.5f);
    EXPECT_EQ(result->shown.size(), 1u);
    EXPECT_EQ(Tracked("trackLevelCompleted"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "already completed"), 2);

    // The next level can be completed again.
    result->Answer(false);
    Frames(3);
    ASSERT_EQ(ActiveScene(), "Level_B");
    // The mark of a completed level must not carry over: Level_B accepts a completion although
    // Level_A had used up its own.
    session->CompleteScene(0.0f);
    Frames(2);
    EXPECT_EQ(result->shown.size(), 2u);
}

TEST_F(GameStateTest, LeavingALevelWithinTheCompletionDelayNeitherWinsItNorOpensTheResult) {
    struct Case {
        const char* name;
        std::function<void(GameState&)> leave;
        const char* nextScene;
    };
    // Loading the next scene gives Level_A again, because the won flag is not set and so the index
    // does not move. Only the skip goes on to Level_B.
    const Case cases[] = {
        {"restart", [](GameState& s) { s.RestartCurrentLevel(); }, "Level_A"},
        {"skip", [](GameState& s) { s.SkipCurrentLevel(); }, "Level_B"},
        {"load next scene", [](GameState& s) { s.LoadNextScene(); }, "Level_A"},
    };
    StartGame();
    PlayFromHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int index = Progress().LevelIndex();
        // The level is left halfway through the 1 s delay. The following 1.5 s run a full second
        // past the moment the win would have come, so a completion still pending would show.
        session->CompleteScene(1.0f);
        Seconds(0.5f);
        c.leave(*session);
        Seconds(1.5f);
        EXPECT_FALSE(result->IsOpen());
        EXPECT_EQ(Tracked("trackLevelCompleted"), 0);
        EXPECT_FALSE(Progress().NeedIncreaseLevel());
        EXPECT_EQ(ActiveScene(), c.nextScene);
        // Only the skip ends in Level_B and raises the index, from 0 to 1; the other two keep it.
        EXPECT_EQ(Progress().LevelIndex(), index + (std::string(c.nextScene) == "Level_B" ? 1 : 0));
        // Back to the first level for the next case.
        Progress().SetLevelIndex(0);
        // With the index back at 0 and no won flag, this loads Level_A, whichever level the case
        // ended in.
        session->LoadNextScene();
        Frames(3);
    }
    // The argument is the level's number, counted from 1, while the index of the same level is 0.
    EXPECT_TRUE(WasTracked({"trackEvent", "restart_level", {1}}));
    EXPECT_TRUE(WasTracked({"trackEvent", "skip_level", {1}}));

    // Home from the pause screen within the delay.
    session->CompleteScene(1.0f);
    Seconds(0.5f);
    session->GoHomeScreen("pause", true, {});
    Seconds(1.5f);
    EXPECT_FALSE(result->IsOpen());
    EXPECT_TRUE(home->IsOpen());
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1) << "the level scene is unloaded";
    EXPECT_FALSE(Progress().NeedIncreaseLevel());
}

TEST_F(GameStateTest, TheWonFlagAdvancesTheIndexOnTheNextLoad) {
    StartGame();
    PlayFromHome();

    // Won, then on to the next level at once.
    WinLevel();
    // False goes on to the next level, true goes home, as the second half of this test does.
    result->Answer(false);
    EXPECT_EQ(Progress().LevelIndex(), 0) << "nothing advances before the level is left";
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Level_B");
    EXPECT_EQ(Progress().LevelIndex(), 1);
    EXPECT_FALSE(Progress().NeedIncreaseLevel());
    EXPECT_EQ(engine::SceneManager::sceneCount(), 2) << "the old level was unloaded first";

    // Won, then home: the flag stays until the player leaves home.
    WinLevel();
    result->Answer(true);
    Frames(3);
    EXPECT_TRUE(home->lastWithShadow);
    EXPECT_TRUE(WasTracked({"trackEvent", "go_home", {std::string("result")}}));
    EXPECT_TRUE(Progress().NeedIncreaseLevel());
    EXPECT_EQ(Progress().LevelIndex(), 1);
    // Leaving home uses up the flag: the index goes from 1 to 2, which is Level_C.
    PlayFromHome();
    EXPECT_EQ(ActiveScene(), "Level_C");
    EXPECT_EQ(Progress().LevelIndex(), 2);

    // Home from the pause screen: the same level again.
    session->GoHomeScreen("pause", true, {});
    Frames(3);
    // The flag was spent on the way into Level_C, so leaving home now changes nothing and the
    // index stays 2.
    PlayFromHome();
    EXPECT_EQ(ActiveScene(), "Level_C");
    EXPECT_EQ(Progress().LevelIndex(), 2);
}

enum class Request { Skip, Restart, Next, Home };

// One row of the table: what is asked for and when, where it must end, and how many of the
// requests must be refused.
struct TransitionCase {
    const char* name;
    // Each request comes after the given number of frames.
    std::vector<std::pair<int, Request>> requests;
    // When true, the test first checks that no level is left at home and then plays on, so that
    // both kinds of row end in the same checks.
    bool endsHome;
    // The level played afterwards, after leaving home when the requests end there.
    const char* scene;
    // The number of "request is ignored" warnings the row must produce.
    int ignored;
};

// The test framework finds this by the argument's type and prints the name in its messages instead
// of the raw bytes.
void PrintTo(const TransitionCase& c, std::ostream* os) {
    *os << c.name;
}

// The first request that starts a transition wins, except that going home is still accepted after
// a skip. In the last row home comes first, so the skip and the second home are both refused: 2
// warnings, and Level_A is played because the skip never counted. With the skip first there is no
// warning, and Level_B follows.
const TransitionCase kTransitionCases[] = {
    {"DoubleSkipInOneFrame", {{0, Request::Skip}, {0, Request::Skip}}, false, "Level_B", 1},
    {"DoubleRestartInOneFrame", {{0, Request::Restart}, {0, Request::Restart}}, false, "Level_A", 1},
    {"SkipAndNextInOneFrame", {{0, Request::Skip}, {0, Request::Next}}, false, "Level_B", 1},
    {"RestartOneFrameAfterSkip", {{0, Request::Skip}, {1, Request::Restart}}, false, "Level_B", 1},
    // The skip counts: the level after it loads once the player leaves home.
    {"SkipAndHomeInOneFrame", {{0, Request::Skip}, {0, Request::Home}}, true, "Level_B", 0},
    {"SkipThenHomeOneFrameLater", {{0, Request::Skip}, {1, Request::Home}}, true, "Level_B", 0},
    {"SkipAndHomeWhileHomeOpens",
     {{0, Request::Home}, {0, Request::Skip}, {0, Request::Home}},
     true,
     "Level_A",
     2},
};

class LevelTransitionTest : public GameStateTest, public ::testing::WithParamInterface<TransitionCase> {
protected:
    // All requests go through the session's public calls, just as a screen would make them.
    void Ask(Request request) {
        switch (request) {
            case Request::Skip:
                session->SkipCurrentLevel();
                break;
            case Request::Restart:
                session->RestartCurrentLevel();
                break;
            case Request::Next:
                session->LoadNextScene();
                break;
            case Request::Home:
                session->GoHomeScreen("pause", true, {});
                break;
        }
    }
};

TEST_P(LevelTransitionTest, OneTransitionAtATimeLeavesOneLevelOrNoneAtHome) {
    const TransitionCase& c = GetParam();
    StartGame();
    PlayFromHome();
    engine::LogCapture log;
    for (const auto& [frames, request] : c.requests) {
        // A count of 0 keeps this request in the same frame as the one before; 1 lets a single
        // frame of the running transition pass first.
        Frames(frames);
        Ask(request);
    }
    // Gives the accepted transition time to finish before anything is counted.
    Frames(5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "request is ignored"), c.ignored);
    if (c.endsHome) {
        EXPECT_TRUE(home->IsOpen());
        EXPECT_EQ(LevelScenes(), 0);
        EXPECT_EQ(Goals(), 0);
        EXPECT_EQ(ActiveScene(), "Main");
        EXPECT_FALSE(session->IsSessionActive());
        // Leaving home loads the level that the accepted requests led to, which is how a skip made
        // before going home becomes visible.
        PlayFromHome();
    }
    EXPECT_EQ(LevelScenes(), 1);
    EXPECT_EQ(Goals(), 1);
    EXPECT_EQ(ActiveScene(), c.scene);
    EXPECT_TRUE(session->IsSessionActive());

    // Nothing of the transitions stays behind the next level either.
    WinLevel();
    result->Answer(false);
    Frames(3);
    EXPECT_EQ(LevelScenes(), 1);
    EXPECT_EQ(Goals(), 1);
    // A completion or result left over from the earlier requests would open the screen a second
    // time.
    EXPECT_EQ(result->shown.size(), 1u);
}

// Each row's name becomes part of the test's name, where only letters, digits and underscores are
// allowed, so the names have no spaces.
INSTANTIATE_TEST_SUITE_P(GameState, LevelTransitionTest, ::testing::ValuesIn(kTransitionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStateTest, AGoalOfTheLevelBeingLeftWinsNothing) {
    StartGame();
    PlayFromHome();
    engine::LogCapture log;
    session->SkipCurrentLevel();
    // The skip has been asked for in this very frame, so the completion comes from the level on
    // its way out. If it were taken, its 0.5 s would run out within the wait below, already in
    // Level_B.
    session->CompleteScene(0.5f);
    Seconds(1.0f);
    ASSERT_EQ(ActiveScene(), "Level_B");
    EXPECT_FALSE(result->IsOpen());
    EXPECT_FALSE(Progress().NeedIncreaseLevel());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "completion is ignored"), 1);
    // The refused completion must not use up the one of the new level, which can still be won.
    WinLevel();
    EXPECT_EQ(result->shown.size(), 1u);
}

TEST_F(GameStateTest, ASavedIndexAtTheEndOfTheRangeStaysThere) {
    StartGame();
    // With the won flag set, leaving home would add 1 to the largest int, which overflows. The
    // index has to stay where it is, and a level must still be found for it.
    Progress().SetLevelIndex(std::numeric_limits<int>::max());
    Progress().SetNeedIncreaseLevel(true);
    PlayFromHome();
    EXPECT_EQ(Progress().LevelIndex(), std::numeric_limits<int>::max());
    EXPECT_EQ(LevelScenes(), 1);
    EXPECT_TRUE(session->IsSessionActive());
}

TEST_F(GameStateTest, TheNextTrackStartsWhenALevelOfAFullWeekIsLeft) {
    StartGame();
    // The index counts from 0, so 3 is level 4.
    Progress().SetLevelIndex(3);
    PlayFromHome();  // level 4
    ASSERT_EQ(ActiveScene(), "Level_D");
    EXPECT_EQ(MusicStarts(), std::vector<std::string>{"Music/Bgm1"});

    session->SkipCurrentLevel();  // leaving level 4
    Frames(3);
    ASSERT_EQ(ActiveScene(), "Level_E");
    EXPECT_EQ(MusicStarts(), std::vector<std::string>{"Music/Bgm1"});

    session->RestartCurrentLevel();  // leaving level 5
    Frames(3);
    ASSERT_EQ(ActiveScene(), "Level_E");
    // A restart counts as leaving the level, so the second track starts although the same level is
    // played again.
    EXPECT_EQ(MusicStarts(), (std::vector<std::string>{"Music/Bgm1", "Music/Bgm2"}));

    WinLevel();  // leaving level 5 again
    result->Answer(false);
    Frames(3);
    ASSERT_EQ(ActiveScene(), "Level_F");
    WinLevel();  // leaving level 6
    result->Answer(false);
    Frames(3);
    // Level 5 has been left twice, once by restart and once by the win, which gives the second and
    // third track. Leaving level 6 adds none, so the list ends at three.
    EXPECT_EQ(MusicStarts(), (std::vector<std::string>{"Music/Bgm1", "Music/Bgm2", "Music/Bgm3"}));
}

TEST_F(GameStateTest, ALateLevelOfTheAuthoredListPlaysUnderItsOwnNumberRewardAndWeek) {
    std::optional<std::string> text = engine::ContentFolder::ReadAsset("settings", "GameSettings");
    ASSERT_TRUE(text.has_value());
    // The authored settings are read into a local copy first, which later supplies the expected
    // rewards, and replace the shared ones before the game starts.
    GameSettings authored;
    ASSERT_TRUE(GameSettings::ReadAsset(*text, authored));
    GameSettings::Instance() = authored;
    // GetLevel takes the index from 0, while the reward lookup further down takes the level's
    // number from 1: 19 and 20 mean the same day.
    ASSERT_EQ(authored.GetLevel(19).Scene(), "Level_20_Fire");
    ASSERT_EQ(20 % authored.DaysPerWeek(), 0) << "the twentieth day ends a week";
    // The two authored scenes this test plays are registered under their names before the index
    // leads to them.
    RegisterLevel("Level_20_Fire");
    RegisterLevel("Level_21_FloorCleaning");
    StartGame();
    Progress().SetLevelIndex(19);
    // Without a story event no dialog opens between loading the level and playing it.
    Progress().SetCurrentStoryEvent("");

    PlayFromHome();
    ASSERT_EQ(ActiveScene(), "Level_20_Fire");
    EXPECT_TRUE(WasTracked({"trackLevelStarted", "", {20}}));
    // Taken before the level is won, so that the comparison at the end sees only what leaving it
    // started.
    std::size_t tracks = MusicStarts().size();
    WinLevel();
    EXPECT_TRUE(WasTracked({"trackLevelCompleted", "", {20, 0}}));
    EXPECT_EQ(result->shown.back().Level(), 20);
    EXPECT_EQ(result->shown.back().EarnMoney(), authored.GetRewardForIngameLevel(20).MoneyReward());
    // Shows that the check above can tell level 20 from level 11; with equal rewards a mixed-up
    // number would pass unnoticed.
    EXPECT_NE(result->shown.back().EarnMoney(), authored.GetRewardForIngameLevel(11).MoneyReward());

    result->Answer(false);
    Frames(3);
    ASSERT_EQ(ActiveScene(), "Level_21_FloorCleaning");
    EXPECT_EQ(MusicStarts().size(), tracks + 1) << "leaving the last day of a week starts the next track";
}

TEST_F(GameStateTest, AStoryDialogOpensBeforeTheLevelIsAnnounced) {
    // Gives the story one dialog, for the event "start", which is the one stored when the first
    // level is played.
    ASSERT_TRUE(engine::json::Populate(
        R"({"_story": {"_storyDialogs": [{"_event": "start", "_storyDialogMessages": ["Hello."]}]}})",
        GameSettings::Instance()));
    StartGame();
    int announced = 0;
    auto announcement = session->NewLevelSceneLoaded.Subscribe([&] {
        // Only the first announcement belongs to the dialog. By the second, after the restart, the
        // event is already empty and the check would fail.
        if (++announced == 1) {
            EXPECT_EQ(Progress().CurrentStoryEvent(), "start")
                << "the event is cleared after the announcement";
        }
    });
    // Start-up has already hidden the whole display once; clearing the list leaves only what the
    // dialog hides.
    hud->hidden.clear();
    PlayFromHome();
    EXPECT_EQ(story->shown, std::vector<std::string>{"start"});
    EXPECT_EQ(hud->hidden, std::vector<Element>{Element::All});
    // The level is loaded but held back while the dialog is open. Closing it announces the level
    // within the same call, with no frame in between.
    EXPECT_EQ(announced, 0);
    story->Close();
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Progress().CurrentStoryEvent(), "");

    // No dialog again until a new event is stored.
    session->RestartCurrentLevel();
    Frames(3);
    EXPECT_EQ(story->shown.size(), 1u);
    // The restart is announced at once, since the stored event is empty and no dialog has to be
    // closed first.
    EXPECT_EQ(announced, 2);
    session->OnPlayerLevelChanged(2);
    EXPECT_EQ(Progress().CurrentStoryEvent(), "second_advance");
}

TEST_F(GameStateTest, ALevelThatCannotLoadLeavesThePlayerHome) {
    // The first level names a scene the test registers nothing for, so the very first load fails.
    // The second entry is a level that does exist, and the player must not be moved on to it.
    ASSERT_TRUE(engine::json::Populate(
        R"({"_levels": [{"_scene": "Level_Unauthored"}, {"_scene": "Level_A"}]})", GameSettings::Instance()));
    StartGame();
    engine::LogCapture log;
    // The failure is handled within this call: the checks below run before any frame has passed.
    home->Leave();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Level_Unauthored"), 1);
    EXPECT_EQ(home->opened, 2) << "the player is home again";
    EXPECT_TRUE(home->IsOpen());
    EXPECT_FALSE(hud->covered);
    EXPECT_FALSE(session->IsSessionActive());
    // A few more frames show that no level arrives late, after the player is back home.
    Frames(3);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1);
}

TEST_F(GameStateTest, OtherScenesNeitherBecomeActiveNorCountAsLevels) {
    ASSERT_TRUE(engine::json::Populate(R"({"_enableCheatBuild": true})", GameSettings::Instance()));
    bool panelLoaded = false;
    // Registered before the game starts, because the panel is loaded during start-up when the
    // cheat setting is on.
    engine::SceneManager::RegisterBuilder("CheatPanel", [&](engine::Scene) { panelLoaded = true; });
    engine::SceneManager::RegisterBuilder("SomeScreen", [](engine::Scene) {});
    StartGame();
    EXPECT_TRUE(panelLoaded);
    EXPECT_TRUE(engine::Input::multiTouchEnabled());
    // Loaded past the session, which never asked for this scene: it must neither make it the
    // active one nor report a level start.
    engine::SceneManager::LoadSceneAsync("SomeScreen");
    Frames(2);
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_EQ(Tracked("trackLevelStarted"), 0);
}

TEST_F(GameStateTest, TouchInputFollowsTheEventSystemAndIsHeldOffWhileAnAdvertisementShows) {
    StartGame();
    session->SetIsTouchActive(false);
    EXPECT_FALSE(events->enabled());
    EXPECT_FALSE(session->IsTouchActive());
    session->SetIsTouchActive(true);
    EXPECT_TRUE(session->IsTouchActive());

    // An empty value means that no answer has come yet, which a plain bool could not tell from a
    // video that was not watched.
    std::optional<bool> watched;
    AdsHelper::ShowRewardedVideo("ad_rewarded_level_skip", [&](bool result) { watched = result; });
    // Touch is off as soon as the call returns, before any frame has passed.
    EXPECT_FALSE(session->IsTouchActive());
    // Waits for the answer up to 30 frames, so that a callback that never comes fails the test
    // instead of hanging it.
    for (int i = 0; i < 30 && !watched; ++i) Frames(1);
    ASSERT_TRUE(watched.has_value());
    EXPECT_TRUE(session->IsTouchActive());
}

TEST_F(GameStateTest, WithoutMusicTheSessionLogsAndPlaysNothing) {
    LoadMain();
    engine::LogCapture log;
    // Only the main scene is loaded and the list is emptied before the first track is asked for,
    // so the direct call below meets an empty list and has to log exactly one error.
    session->_bgm.clear();
    session->PlayBgm();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no background music"), 1);
}

}  // namespace
