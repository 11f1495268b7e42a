// The goal base on the back-button stack and in the HUD, and the hint loop of a hint timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SessionScene.h"
#include "level/QuestHelper.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/Node.h"
#include "services/BackButtonStack.h"

namespace {

using testing_session::SessionTest;

// A hint timer that wants a hint whenever the test says so.
class WantedHint : public QuestHelper {
public:
    // Passed on as the hint state at each query, so a test can switch the hint while the level
    // runs.
    bool wanted = false;
    // Counts the queries, which tells a timer that was not asked from one that was asked and
    // wanted no hint.
    int asked = 0;

protected:
    void UpdateHintState() override {
        ++asked;
        SetIsHintActive(wanted);
    }
};

// A goal that reports its count, as the collect goals do.
class CountingGoal : public QuestTrigger {
public:
    // Opens the inherited progress call to the test; the empty last argument means the report
    // carries no items.
    void Report(int value, int total) {
        UpdateHUDProgressView(HUDManagerServices::ProgressType::Number, value, total, {});
    }
};

class QuestTriggerTest : public SessionTest {};

TEST_F(QuestTriggerTest, TheBackKeyAsksForThePauseAndStopsAtTheGoal) {
    StartGame();
    PlayFromHome();
    auto* goal = engine::FindObjectOfType<QuestTrigger>();
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->LevelNumber(), 1);
    EXPECT_EQ(goal->LevelDescription(), "Tidy Level_A");
    // Two presses in a row show that the first one does not take the goal off the stack.
    BackButtonStack::Instance().PropagateBackButtonPressed();
    BackButtonStack::Instance().PropagateBackButtonPressed();
    EXPECT_EQ(hud->pauseRequests, 2) << "the goal suppresses, so every press comes back to it";

    // Compared with the count after the restart: the new level's goal adds its own entry, so an
    // equal count means that the old one was removed.
    int onStack = BackButtonStack::Instance().Count();
    session->RestartCurrentLevel();
    Frames(3);
    EXPECT_EQ(BackButtonStack::Instance().Count(), onStack) << "the old goal left the stack";
}

TEST_F(QuestTriggerTest, AProgressReportCarriesTheCountAsItsPercent) {
    RegisterLevel("Level_A", [] { engine::GameObject::Create("Counter")->AddComponent<CountingGoal>(); });
    StartGame();
    PlayFromHome();
    engine::FindObjectOfType<CountingGoal>()->Report(2, 5);
    ASSERT_EQ(hud->progress.size(), 1u);
    EXPECT_EQ(hud->progress[0].Type(), HUDManagerServices::ProgressType::Number);
    EXPECT_EQ(hud->progress[0].CurrentNumber(), 2);
    EXPECT_EQ(hud->progress[0].TotalNumber(), 5);
    // The percent is the plain count here: 2 of 5 reads as 2, not as 40.
    EXPECT_EQ(hud->progress[0].Percent(), 2);
    EXPECT_FALSE(hud->progress[0].Items().has_value());
}

TEST_F(QuestTriggerTest, HintsLoopOnceTheLevelIsAnnounced) {
    RegisterLevel("Level_A", [] {
        auto* helper = engine::GameObject::Create("Hints")->AddComponent<WantedHint>();
        helper->_hintText = "Find the box";
        helper->wanted = true;
    });
    StartGame();
    // Leaving home and running the frame are separate steps here, so the test can look at the
    // moment before the level is loaded.
    home->Leave();
    auto* helper = engine::FindObjectOfType<WantedHint>(true);
    EXPECT_EQ(helper, nullptr) << "the level is not loaded yet";
    Frames(1);
    helper = engine::FindObjectOfType<WantedHint>();
    ASSERT_NE(helper, nullptr);
    Frames(1);
    EXPECT_GT(helper->asked, 0);
    // A reference, so the checks below see calls that are recorded later.
    auto& calls = hud->hints.calls;
    // No hint 3.9 s in, but one by 4.1 s, so the default delay is about four seconds. The bubble
    // is hidden by 12.1 s and shown again by 16.1 s, which makes three calls.
    Seconds(3.9f);
    EXPECT_TRUE(calls.empty());
    Seconds(0.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"show Find the box"});
    Seconds(8.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"show Find the box", "hide"}));
    Seconds(4.0f);
    EXPECT_EQ(calls.size(), 3u) << "the loop starts over";

    // Switching it off in the middle hides the bubble at once and stops the loop.
    helper->wanted = false;
    Frames(1);
    EXPECT_EQ(calls.back(), "hide");
    // Taken after the hide, so another show during the next 20 s, several times the delay, would
    // change the count.
    std::size_t count = calls.size();
    Seconds(20.0f);
    EXPECT_EQ(calls.size(), count);
}

TEST_F(QuestTriggerTest, NoHintIsAskedForBeforeTheStoryDialogCloses) {
    // The story has to be in the settings before the game starts, so that its "start" dialog is
    // open when the level begins.
    ASSERT_TRUE(engine::json::Populate(
        R"({"_story": {"_storyDialogs": [{"_event": "start", "_storyDialogMessages": ["Hello."]}]}})",
        GameSettings::Instance()));
    RegisterLevel("Level_A", [] { engine::GameObject::Create("Hints")->AddComponent<WantedHint>(); });
    StartGame();
    PlayFromHome();
    auto* helper = engine::FindObjectOfType<WantedHint>();
    ASSERT_NE(helper, nullptr);
    // Ten frames pass with the dialog open and no query is made; after it closes, one frame is
    // enough.
    Frames(10);
    EXPECT_EQ(helper->asked, 0);
    story->Close();
    Frames(1);
    EXPECT_GT(helper->asked, 0);
}

// The hint timers of the fire, floor, restroom and typed-object levels are placed as scene files place
// them (by type name, fields from text) and never ask for a hint.
TEST_F(QuestTriggerTest, TheHintTimersWithoutRulesArePlaceableAndNeverShowAHint) {
    const char* types[] = {"FireQuestHelper", "WaterCleanQuestHelper", "RestroomQuestHelper",
                           "TypedObjectQuestHelper"};
    // Capturing by reference is sound because the builder runs during the calls below, while the
    // array is still alive.
    RegisterLevel("Level_A", [&types] {
        for (const char* type : types) {
            const engine::ComponentType* registered = engine::ComponentRegistry::Find(type);
            // A failed ASSERT inside the lambda leaves only the lambda, not the test. The count of
            // four helpers checked after loading catches a builder that stopped early.
            ASSERT_NE(registered, nullptr) << type;
            auto* helper = dynamic_cast<QuestHelper*>(registered->add(*engine::GameObject::Create(type)));
            ASSERT_NE(helper, nullptr) << type;
            engine::json::Node fields;
            std::string error;
            ASSERT_TRUE(
                engine::json::Parse(R"({"_hintText": "Look around", "_helpDelay": 1})", fields, error));
            engine::json::Reader reader;
            ASSERT_TRUE(registered->description->Read(fields, helper, reader)) << reader.Error();
        }
    });
    StartGame();
    PlayFromHome();
    std::vector<QuestHelper*> helpers = engine::FindObjectsOfType<QuestHelper>();
    ASSERT_EQ(helpers.size(), 4u);
    for (QuestHelper* helper : helpers) {
        EXPECT_EQ(helper->_hintText, "Look around");
        EXPECT_EQ(helper->_helpDelay, 1.0f);
    }
    // With a delay of 1 s, 30 s leaves ample time for a hint to show, so the empty list does not
    // come from too short a wait.
    Seconds(30.0f);
    EXPECT_TRUE(hud->hints.calls.empty());
}

}  // namespace
