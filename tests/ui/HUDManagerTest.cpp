/*
 * Drives the HUD through a session and checks which parts show, what they say and when. A test
 * starts a level with PlayLevel, reports progress or raises session events, lets time pass with
 * Seconds and reads the result. The active parts are bit flags, compared here as plain numbers.
 * Level indices count from 0 while the shown day counts from 1, and index 0 has rules of its own:
 * no pause button, progress, banner or skip offer. Timed changes are checked shortly before and
 * after they are due.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "level/QuestTrigger.h"
#include "platform/Log.h"
#include "support/InterfaceTestKit.h"
#include "ui/HUDTestKit.h"
#include "ui/SettingsScreen.h"

using namespace engine;
using namespace testing_support;

namespace {

int Mask(Element elements) {
    return static_cast<int>(elements);
}

HUDManager::ProgressData Done(int count) {
    HUDManager::ProgressData data;
    data.SetType(HUDManager::ProgressType::Number);
    data.SetCurrentNumber(count);
    data.SetTotalNumber(5);
    return data;
}

class HUDManagerTest : public HUDScene {
protected:
    // The base class is constructed first, so the HUD already exists here and the counter hears
    // the first level start.
    HUDManagerTest() {
        hud->LevelAnnouncerHiden.Add([this] { ++announcerHidden; });
    }

    // The banner takes its task from such a goal in the scene; a level without one gets no banner.
    QuestTrigger* AddGoal(const std::string& task) {
        auto* goal = GameObject::Create("Goal")->AddComponent<QuestTrigger>();
        goal->_levelDescription = task;
        return goal;
    }

    int announcerHidden = 0;
};

class HUDBeforeTheRemoteSettings : public HUDScene {
protected:
    HUDBeforeTheRemoteSettings() : HUDScene(false) {}
};

TEST_F(HUDBeforeTheRemoteSettings, TheSavedProgressIsReadOnlyOnceTheRemoteSettingsAreIn) {
    // Five frames with the settings gate closed must leave the texts empty instead of showing
    // early values.
    Frames(game, 5);
    EXPECT_EQ(dayText->text(), "");
    EXPECT_EQ(bucksText->text(), "");

    SettingsOverrideGate::Pass();
    // The saved values are written after the gate opens and before the next frame, which picks
    // them up: index 2 becomes day 3.
    GameStatistics::Instance().SetLevelIndex(2);
    GameStatistics::Instance().SetBucks(250, std::nullopt);
    Frames(game);
    EXPECT_EQ(dayText->text(), "DAY 3");
    EXPECT_EQ(bucksText->text(), "250");
}

TEST_F(HUDManagerTest, FlagsSwitchTheirPartsAndHidingOneLeavesTheOthers) {
    EXPECT_EQ(hud->ActiveElements(), Element::None) << "the session hides the whole HUD at creation";

    hud->ShowUI(Element::IngameAll, true);
    // 438 is 256 + 128 + 32 + 16 + 4 + 2. Hiding the pause button below takes away 2 and leaves
    // 436, so the other bits are untouched.
    EXPECT_EQ(Mask(hud->ActiveElements()), 438);
    EXPECT_TRUE(Shown(hud->_pauseButton.get()));
    EXPECT_TRUE(Shown(hud->_progressBase.get()));
    EXPECT_FALSE(Shown(hud->_settingsButton.get()));
    EXPECT_EQ(hints->activations.back(), true);
    EXPECT_EQ(takeButtons->activations.back(), true);
    ASSERT_FALSE(tutorial->contents.empty()) << "a content update reaches every extended part";
    EXPECT_EQ(Mask(tutorial->contents.back()), 438);
    EXPECT_FALSE(Shown(tutorial.get()));

    hud->HideUI(Element::PauseButton);
    EXPECT_EQ(Mask(hud->ActiveElements()), 436);
    EXPECT_FALSE(Shown(hud->_pauseButton.get()));
    EXPECT_TRUE(Shown(dayText.get()));

    hud->HideUI(Element::InteractionElements);
    EXPECT_EQ(takeButtons->activations.back(), false);
    EXPECT_TRUE(Shown(hints.get()));
}

TEST_F(HUDManagerTest, TheFirstLevelStartsWithoutPauseProgressOrAnnouncer) {
    EXPECT_EQ(dayText->text(), "DAY 1");
    // With a goal present, the missing banner comes from the level being the first and not from a
    // missing task.
    AddGoal("Tidy the room");
    PlayLevel(0);

    // 404 is 438 less 34: the 2 of the pause button and the 32 of the progress.
    EXPECT_EQ(Mask(hud->ActiveElements()), 404);
    EXPECT_FALSE(Shown(hud->_pauseButton.get()));
    EXPECT_FALSE(Shown(hud->_progressBase.get()));
    EXPECT_TRUE(Shown(dayText.get()));
    EXPECT_EQ(announcerHidden, 1) << "no banner on the first level: raised at once";
    EXPECT_EQ(announcedDay->text(), "");
}

TEST_F(HUDManagerTest, ALaterLevelAnnouncesItsTaskAndRaisesWhenTheBannerHasGone) {
    AddGoal("Bring the cup");
    PlayLevel(4);

    EXPECT_EQ(Mask(hud->ActiveElements()), 438);
    EXPECT_EQ(dayText->text(), "DAY 5");
    EXPECT_EQ(announcedDay->text(), "DAY 5");
    EXPECT_EQ(announcedTask->text(), "BRING THE CUP");
    // The banner needs a little over 3 s, so the event is still out at 3.0 s and has come at 3.2
    // s.
    Seconds(3.0f);
    EXPECT_EQ(announcerHidden, 0);
    Seconds(0.2f);
    EXPECT_EQ(announcerHidden, 1);
}

TEST_F(HUDManagerTest, WithoutABannerTheAnnouncerEventComesAtOnce) {
    struct Case {
        const char* name;
        bool goal;
        bool announcerSwitch;
    };
    for (Case c : {Case{"no goal in the level", false, true}, Case{"announcer switched off", true, false}}) {
        SCOPED_TRACE(c.name);
        // Removes goals left by the case before, so that c.goal alone decides whether the level
        // has one.
        for (auto* goal : FindObjectsOfType<QuestTrigger>()) Destroy(goal->gameObject());
        if (c.goal) AddGoal("Water the plants");
        CheatMenu::DebugUIAnnouncer = c.announcerSwitch;
        announcerHidden = 0;
        PlayLevel(2);
        EXPECT_EQ(announcerHidden, 1);
        EXPECT_EQ(announcedDay->text(), "");
    }
}

TEST_F(HUDManagerTest, AWonLevelHidesItsPartsAndTheProgressASecondLater) {
    PlayLevel(1);
    // Turns on one more flag, which winning must clear along with the others.
    hud->SetTutorialText("Carry it");
    session->SceneCompleted.Raise();

    // The progress outlives the other parts by a second: still there at 0.9 s, gone at 1.1 s.
    EXPECT_EQ(hud->ActiveElements(), Element::ProgressBase);
    EXPECT_FALSE(Shown(hud->_pauseButton.get()));
    EXPECT_TRUE(Shown(hud->_progressBase.get()));
    Seconds(0.9f);
    EXPECT_TRUE(Shown(hud->_progressBase.get()));
    Seconds(0.2f);
    EXPECT_FALSE(Shown(hud->_progressBase.get()));
    EXPECT_EQ(hud->ActiveElements(), Element::None);
}

TEST_F(HUDManagerTest, ALevelStartedWithinTheSecondAfterAWinKeepsItsProgress) {
    PlayLevel(1);
    session->SceneCompleted.Raise();
    // The delayed hide of the win would fall 0.5 s into the new level. The level start has to
    // cancel it, or the progress would vanish during play.
    Seconds(0.5f);
    PlayLevel(2);
    Seconds(1.0f);
    EXPECT_TRUE(Shown(hud->_progressBase.get()));
    EXPECT_EQ(Mask(hud->ActiveElements()), 438);
}

TEST_F(HUDManagerTest, TheSkipOfferShowsAfterTwentySecondsWithoutProgress) {
    PlayLevel(1);
    Seconds(19.9f);
    EXPECT_FALSE(Shown(hud->_skipBase.get()));
    Seconds(0.2f);
    EXPECT_TRUE(Shown(hud->_skipBase.get()));
    EXPECT_NE(Mask(hud->ActiveElements() & Element::SkipLevel), 0);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(skipButton->transform()->localScale().x, 1.0f) << "the button has slid in";

    PlayLevel(1);
    EXPECT_FALSE(Shown(hud->_skipBase.get())) << "each level start takes the offer away";
}

TEST_F(HUDManagerTest, TheLastDayOfTheIntRangeShowsItsNumberAndTheSkipOffer) {
    // The day is the index plus one, which does not fit an int here, so the text stays at the
    // largest int instead of turning negative.
    PlayLevel(std::numeric_limits<int>::max());
    EXPECT_EQ(dayText->text(), "DAY 2147483647");
    Seconds(20.1f);
    EXPECT_TRUE(Shown(hud->_skipBase.get()));
}

TEST_F(HUDManagerTest, ProgressRestartsTheSkipTimer) {
    PlayLevel(1);
    // 30 s pass in the level, but the report halfway leaves 15 s on the timer; 5.1 s more bring it
    // to 20.1 s.
    Seconds(15);
    hud->UpdateProgeress(Done(1));
    Seconds(15);
    EXPECT_FALSE(Shown(hud->_skipBase.get()));
    Seconds(5.1f);
    EXPECT_TRUE(Shown(hud->_skipBase.get()));
}

TEST_F(HUDManagerTest, AGaugeSetHigherRestartsTheSkipTimerAndALevelStartFillsItAgain) {
    // Builds a gauge report in percent; the HUD gives it back as a fraction, so 40 reads as 0.4.
    auto water = [](int percentLeft) {
        HUDManager::ProgressData data;
        data.SetType(HUDManager::ProgressType::Water);
        data.SetPercent(percentLeft);
        return data;
    };
    PlayLevel(1);
    hud->UpdateProgeress(water(40));
    Seconds(15);
    EXPECT_FLOAT_EQ(hud->WaterProgress(), 0.4f);
    hud->UpdateProgeress(water(60));
    Seconds(15);
    EXPECT_FALSE(Shown(hud->_skipBase.get())) << "more left to do restarts the timer";
    // A lower gauge leaves the timer running: 15 s since the report of 60 plus 5.1 s make 20.1 s.
    hud->UpdateProgeress(water(30));
    Seconds(5.1f);
    EXPECT_TRUE(Shown(hud->_skipBase.get())) << "less left to do does not";

    PlayLevel(2);
    EXPECT_FLOAT_EQ(hud->WaterProgress(), 1.0f);
}

TEST_F(HUDManagerTest, TheSkipOfferNeverShowsOnTheFirstLevelNorAfterTheSessionEnds) {
    PlayLevel(0);
    Seconds(60);
    EXPECT_FALSE(Shown(hud->_skipBase.get()));

    PlayLevel(1);
    Seconds(5);
    // Ending the session must stop the timer, since 5 + 30 s would otherwise bring the offer.
    session->SessionStateUpdated.Raise(false);
    Seconds(30);
    EXPECT_FALSE(Shown(hud->_skipBase.get()));
}

TEST_F(HUDManagerTest, PraiseComesOnlyWhenTheDoneCountRises) {
    PlayLevel(1);
    // A report is measured against the last count, not the best so far: the drop from 2 to 0 earns
    // nothing, and the final 1 is praised again because it rises above 0.
    const std::vector<std::pair<std::optional<int>, bool>> reports = {
        {1, true}, {1, false}, {2, true}, {0, false}, {std::nullopt, false}, {1, true},
    };
    for (auto [count, praised] : reports) {
        SCOPED_TRACE(count ? std::to_string(*count) : "no record");
        praise->SetText("");
        hud->UpdateProgeress(count ? std::optional(Done(*count)) : std::nullopt);
        EXPECT_EQ(!praise->text().empty(), praised);
        if (count) {
            EXPECT_EQ(doneText->text(), std::to_string(*count)) << "the report reaches the display";
        }
        // Lets the praise run out. A running one is kept, so the next rise would leave the emptied
        // text empty.
        Seconds(1.5f);
    }
}

TEST_F(HUDManagerTest, ARunningPraiseIsKeptUnlessATextIsGiven) {
    hud->ShowPerfect("One");
    hud->ShowPerfect();
    EXPECT_EQ(praise->text(), "One");
    hud->ShowPerfect("Two");
    EXPECT_EQ(praise->text(), "Two");
    // After 1.5 s the praise has shrunk to 0 and counts as gone, so a call without a text may
    // choose a new one.
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(praise->transform()->localScale().x, 0.0f);
    hud->ShowPerfect();
    EXPECT_NE(praise->text(), "Two") << "a random praise once the last one has gone";
}

TEST_F(HUDManagerTest, TheTutorialTextGrowsWithItsTextAndHidesItselfWhenAsked) {
    tutorialText->SetText("old");
    // The block shrinks, takes the new text in capitals and is back at full size by 0.5 s. It
    // still stands at 2.3 s and has gone at 2.7 s.
    hud->SetTutorialText("go left", -1);
    EXPECT_NE(Mask(hud->ActiveElements() & Element::TutorialText), 0);
    EXPECT_EQ(tutorial->activations.back(), true);
    Seconds(0.1f);
    EXPECT_EQ(tutorialText->text(), "old") << "the text changes while the block is shrunk";
    Seconds(0.4f);
    EXPECT_EQ(tutorialText->text(), "GO LEFT");
    EXPECT_FLOAT_EQ(tutorialBlock->transform()->localScale().x, 1.0f);
    Seconds(1.8f);
    EXPECT_FLOAT_EQ(tutorialBlock->transform()->localScale().x, 1.0f);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(tutorialBlock->transform()->localScale().x, 0.0f) << "a negative delay is 2 s";
    EXPECT_NE(Mask(hud->ActiveElements() & Element::TutorialText), 0) << "the flag stays set";

    // Without a delay argument the text does not hide itself.
    hud->SetTutorialText("stay");
    Seconds(5.0f);
    EXPECT_FLOAT_EQ(tutorialBlock->transform()->localScale().x, 1.0f);

    // An empty text clears the flag and deactivates the part, which hiding by delay did not do.
    hud->SetTutorialText("");
    EXPECT_EQ(Mask(hud->ActiveElements() & Element::TutorialText), 0);
    EXPECT_EQ(tutorial->activations.back(), false);
}

TEST_F(HUDManagerTest, TheMoneyCounterCountsToTheSavedMoney) {
    GameStatistics& progress = GameStatistics::Instance();
    progress.SetBucks(100, std::nullopt);
    // An amount of 0 without animation brings the counter straight to the saved money.
    hud->AddBucks(0, false, 0);
    EXPECT_EQ(bucksText->text(), "100");

    // The save is raised first and the counter then climbs to it over 1 s: between 100 and 600 at
    // 0.5 s, and done at 1.1 s. The 500 given to AddBucks does not come on top, or the text would
    // end at 1100.
    progress.IncBucks(500, std::nullopt);
    hud->AddBucks(500, true, 1);
    Seconds(0.5f);
    EXPECT_GT(hud->Bucks(), 100);
    EXPECT_LT(hud->Bucks(), 600);
    Seconds(0.6f);
    EXPECT_EQ(bucksText->text(), "600");
}

TEST_F(HUDManagerTest, TheCheatPanelsInterfaceSwitchHidesTheHUDUntilTheHUDIsGone) {
    CheatMenu::OnCheatMenuUI.Raise(false);
    EXPECT_FALSE(Shown(hud->_rootUI.get()));
    CheatMenu::OnCheatMenuUI.Raise(true);
    EXPECT_TRUE(Shown(hud->_rootUI.get()));

    // Both events are raised again after the HUD is destroyed, because a listener left behind
    // would run on a dead object.
    Destroy(hud->gameObject());
    Frames(game);
    CheatMenu::OnCheatMenuUI.Raise(false);
    session->NewLevelSceneLoaded.Raise();
    EXPECT_EQ(HUDManager::Instance(), nullptr);
}

TEST_F(HUDManagerTest, AWatchedSkipVideoSkipsTheLevel) {
    PlayLevel(1);
    auto* button = skipVideo.get();
    EXPECT_EQ(button->placement, "ad_rewarded_level_skip");
    button->AdImpressionComplete.Raise(button, false);
    // The second argument tells whether the video was watched: false leaves the index at 1, true
    // moves it to 2.
    EXPECT_EQ(GameStatistics::Instance().LevelIndex(), 1);
    button->AdImpressionComplete.Raise(button, true);
    EXPECT_EQ(GameStatistics::Instance().LevelIndex(), 2);
}

TEST_F(HUDManagerTest, ThePauseScreenOpensOnlyWithThePauseButtonAndItsAnswersReachTheSession) {
    Ref<SettingsScreen> screen;
    int opened = 0;
    // Registers a bare settings screen under the scene name the HUD opens, so the test can answer
    // in the player's place and count the openings.
    SceneManager::RegisterBuilder("SettingsScreen", [&](Scene) {
        screen = CreateCanvas("Settings", 1)->gameObject()->AddComponent<SettingsScreen>();
        ++opened;
    });
    GameStatistics& progress = GameStatistics::Instance();

    PlayLevel(0);
    hud->ShowPauseIfAllowed();
    Frames(game, 3);
    EXPECT_EQ(opened, 0) << "no pause button on the first level";

    PlayLevel(3);
    hud->ShowPauseIfAllowed();
    Frames(game, 3);
    ASSERT_TRUE(screen);
    // Set by hand so that the check below proves the restart clears it.
    progress.SetNeedIncreaseLevel(true);
    screen->Restart();
    Seconds(0.5f);
    EXPECT_FALSE(progress.NeedIncreaseLevel());
    EXPECT_EQ(progress.LevelIndex(), 3) << "a restart plays the same day again";

    PlayLevel(3);
    hud->ShowPauseIfAllowed();
    Frames(game, 3);
    ASSERT_TRUE(screen);
    screen->Home();
    Seconds(0.5f);
    // One opening for each of the two later levels and none from the first.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(hud->ActiveElements(), Element::None) << "going home hides the whole HUD";
}

}  // namespace
