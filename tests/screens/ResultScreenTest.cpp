// The result screen from its authored scene as the level session opens it: the show's timeline, the
// money and its closes, the x3 offer with its late answers, and the chest's fill.
#include "screens/ResultScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/CheatMenu.h"
#include "foundation/GameDataManager.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "platform/animation/Animator.h"
#include "platform/input/ScriptedTarget.h"
#include "platform/json/Json.h"
#include "platform/sdk/SdkStandIn.h"
#include "support/ScreenClock.h"
#include "ui/AuthoredScreenTest.h"
#include "ui/RateAppScreen.h"
#include "ui/ScreenTestKit.h"
#include "ui/UIScreenLayout.h"

namespace {

using Result = ResultScreenServices::Result;
using testing_support::kFrame;

// Drives the screen on a frame clock: Open shows it and sets elapsed to 0, Play and PlayUntil move
// time on, and each close adds one Result to answers. Settings and the cheat flag are shared by
// all tests, so the destructor puts them back.
class ResultScreenTest : public AuthoredScreenTest, protected testing_support::ScreenClock {
protected:
    // AuthoredScreenTest stands first among the bases, so it is built before the clock takes game.
    // The settings are copied here, before a test body can change them.
    ResultScreenTest() : ScreenClock(game), _authored(GameSettings::Instance()) { StartSdk(); }

    ~ResultScreenTest() override {
        GameSettings::Instance() = _authored;
        CheatMenu::UnlockAllContent = false;
    }

    // Opens the screen for a won day; times count from the frame in which it has loaded.
    ResultScreen* Open(int level, int earnMoney = 100, bool showRateApp = false) {
        ResultScreenServices::Parameters parameters;
        parameters.SetIsWin(true);
        parameters.SetLevel(level);
        parameters.SetEarnMoney(earnMoney);
        parameters.SetShowRateApp(showRateApp);
        ResultScreenServices::Instance()->Show(parameters,
                                               [this](Result result) { answers.push_back(result); });
        // Loading takes some frames, so up to ten are played until the screen is found. If it
        // never appears the function returns null, which is why callers check the result before
        // using it.
        for (int i = 0; i < 10 && !UIScreenLayout::FindScreen<ResultScreen>(); ++i) Frame();
        elapsed = 0;
        return UIScreenLayout::FindScreen<ResultScreen>();
    }
    // An object can exist and still have no point where a tap would reach it, so both are
    // required. This is stricter than asking whether the object is active.
    static bool Tappable(const std::string& name) {
        engine::GameObject* object = engine::ScriptedTarget::Find("ResultScreen", name);
        return object && engine::ScriptedTarget::TapPoint(*object).has_value();
    }
    static int Bucks() { return GameStatistics::Instance().Bucks(); }
    static bool Tracked(const std::string& text) {
        // Matches any part of a call's JSON line, so a test may look for an event name or for the
        // beginning of an argument list. Calls pile up over the test, so clear them first when the
        // moment of the call matters.
        for (const engine::TrackedCall& tracked : engine::SdkStandIn::TrackedCalls())
            if (engine::ToJsonLine(tracked).find(text) != std::string::npos) return true;
        return false;
    }
    bool Closed() const { return !answers.empty(); }

    // Fills the chest on this showing: the authored steps start at 34.
    static void FullChestNext(int chestNumber = 0) {
        // 70 plus the first step of 34 makes 104, which passes 100 and fills the chest. The number
        // 0 selects that first step and the first preset.
        GameStatistics::Instance().SetChestProgress(70);
        GameStatistics::Instance().SetCurrentChestNumber(chestNumber);
    }
    static const std::string& Hat() { return GameStatistics::Instance().CurrentLookHat(); }

    // Runs until the chest has opened, at most `limit` seconds; false when it has not.
    bool PlayUntilChestOpened(const engine::Ref<ResultScreen>& screen, float limit) {
        // The chest's object turning inactive is taken as the sign that it has opened. The check
        // comes before each frame, so a chest already open costs no time. A screen that disappears
        // while waiting counts as a failure, and the Ref makes that case detectable.
        for (float t = 0; t < limit; t += kFrame) {
            if (!screen || !screen->_chest->gameObject()->activeSelf()) return bool(screen);
            Play(kFrame);
        }
        return false;
    }

    // Holds one entry per close, which Closed and the size checks depend on. Tests that open the
    // screen several times clear it before each round.
    std::vector<Result> answers;
    GameSettings _authored;
};

// When each part of a day without a full chest first moves, to the frame.
TEST_F(ResultScreenTest, AWonDayShowsItsPartsOnTime) {
    ResultScreen* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->_touchBlocker->activeSelf()) << "nothing takes a tap before the show lets go";
    auto grown = [](engine::Component* part) { return part->transform()->localScale().x > 0; };
    // Each entry is a condition asked after every frame. "Good work leaves" also needs elapsed >
    // 1, because its scale differs from 1 while it is still growing in, too.
    std::map<std::string, std::function<bool()>> moments{
        {"blocker off", [&] { return !screen->_touchBlocker->activeSelf(); }},
        {"good work", [&] { return grown(screen->_goodWork.get()); }},
        {"good work leaves",
         [&] { return screen->_goodWork->transform()->localScale().x != 1 && elapsed > 1; }},
        {"shadow", [&] { return screen->_shadow->color().a > 0; }},
        {"day", [&] { return grown(screen->_dayText.get()); }},
        {"chest", [&] { return grown(screen->_chestBase.get()); }},
        {"money", [&] { return grown(screen->_earnedMoneyGroup.get()); }},
        {"x3", [&] { return grown(screen->_getButtonGroup.get()); }},
        {"home", [&] { return grown(screen->_homeButtonGroup.get()); }},
        {"decline", [&] { return screen->_noButton->gameObject()->activeSelf(); }},
    };
    // Switches show in the frame of their moment; a tween's first step comes one frame later.
    const std::map<std::string, float> expected{
        {"blocker off", 0.1f},     {"good work", 0.1f + kFrame}, {"good work leaves", 1.9f + kFrame},
        {"shadow", 2.1f + kFrame}, {"day", 2.2f + kFrame},       {"chest", 2.4f + kFrame},
        {"money", 2.8f + kFrame},  {"x3", 2.9f + kFrame},        {"home", 3.0f + kFrame},
        {"decline", 5.0f}};
    std::map<std::string, float> seen;
    // The loop runs half a second past the last expected moment, the decline at 5.0 s. Just the
    // first frame in which a condition holds is recorded, so a part that later shrinks again keeps
    // its time.
    while (elapsed < 5.5f) {
        Play(kFrame);
        for (const auto& [name, happened] : moments)
            if (!seen.count(name) && happened()) seen[name] = elapsed;
    }
    for (const auto& [name, at] : expected) {
        ASSERT_TRUE(seen.count(name)) << name;
        // Half a frame of tolerance absorbs rounding, while a part that moves a whole frame early
        // or late fails.
        EXPECT_NEAR(seen[name], at, 0.5f * kFrame) << name;
    }
    EXPECT_FALSE(grown(screen->_tutorDayButtonGroup.get()));
    EXPECT_FALSE(grown(screen->_tutorHomeButtonGroup.get())) << "no step shows the tutorial home button";
    EXPECT_FALSE(grown(screen->_getRewardButtonGroup.get()));
    // The text is not the level passed in, which is 5 here.
    EXPECT_EQ(screen->_dayText->text(), "DAY 1");
    EXPECT_EQ(screen->_moneyValueText->text(), "100");
    EXPECT_EQ(screen->_moneyValueXNText->text(), "300");
    EXPECT_TRUE(Tappable("GetButton"));
    EXPECT_TRUE(Tappable("HomeButton"));
    EXPECT_TRUE(Tappable("NoButton"));
    EXPECT_FALSE(Closed());
}

TEST_F(ResultScreenTest, TheTutorialDaysOfferOnlyTheDayButtonWhichSendsItsStepAndLeadsHome) {
    for (int level : {1, 2}) {
        answers.clear();
        // Read anew in each round, because the money of the first tutorial day is still in the
        // balance on the second.
        const int before = Bucks();
        ResultScreen* screen = Open(level);
        ASSERT_NE(screen, nullptr);
        // Six seconds is past the 5.0 s at which an ordinary day shows its decline, so a missing
        // NoButton means that it is not offered and not that it is merely late.
        PlayUntil(6.0f);
        EXPECT_TRUE(Tappable("TutorDayButton"));
        EXPECT_FALSE(Tappable("GetButton"));
        EXPECT_FALSE(Tappable("HomeButton"));
        EXPECT_FALSE(Tappable("NoButton"));
        // Clearing the calls ensures that the step found below was sent by this tap and not in the
        // previous round.
        engine::SdkStandIn::ClearTrackedCalls();
        screen->_tutorDayButton->onClick.Raise();
        EXPECT_TRUE(Tracked(R"("event":"tutor_step","args":[13)"));
        EXPECT_EQ(Bucks(), before + 100) << "the plain money";
        Play(2.0f);
        ASSERT_TRUE(Closed());
        EXPECT_TRUE(answers.front().IsGoingHome()) << "the default remote settings lead home";
    }
}

TEST_F(ResultScreenTest, X3WatchedBeforeTheDeclinePaysThreeTimesAndClosesWithoutRateOrInterstitial) {
    // Thirty coins keep the screen up past the moment the decline would show.
    const int before = Bucks();
    // The rate pop-up is asked for on purpose: a watched x3 must close without it. The payment is
    // 3 x 3000 = 9000, made when the video's answer arrives and not when the coins land.
    ResultScreen* screen = Open(5, 3000, true);
    ASSERT_NE(screen, nullptr);
    PlayUntil(3.5f);
    screen->GetMoney(true);
    EXPECT_EQ(Bucks(), before + 9000);
    EXPECT_TRUE(Tracked("result_x3"));
    EXPECT_TRUE(screen->_touchBlocker->activeSelf());
    // The screen unloads somewhere within the loop, so it is followed through a Ref. A raw pointer
    // would dangle in the later rounds.
    engine::Ref<ResultScreen> held = screen;
    for (int i = 0; i < 180; ++i) {
        Play(kFrame);
        EXPECT_FALSE(held && held->_noButton->gameObject()->activeSelf())
            << "the decline never shows after a watched x3";
        // Shortly after the decline's 5.0 s the screen must still exist. Otherwise the check above
        // would pass simply because there was no screen left to look at.
        if (elapsed > 5.1f && elapsed < 5.15f) {
            EXPECT_TRUE(held) << "still up when the decline would show";
        }
    }
    ASSERT_TRUE(Closed());
    EXPECT_EQ(UIScreenLayout::FindScreen<RateAppScreen>(), nullptr);
    EXPECT_FALSE(Tracked("ad_interstitial_result"));
    // Read again after the close, so that a second payment during the closing would be noticed.
    EXPECT_EQ(Bucks(), before + 9000);
}

TEST_F(ResultScreenTest, AnUnwatchedVideoChangesNothing) {
    const int before = Bucks();
    ResultScreen* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    PlayUntil(3.5f);
    // An answer of false lifts the touch blocker and leaves the show running: the decline still
    // appears at its time, and nothing is paid.
    screen->GetMoney(false);
    EXPECT_FALSE(screen->_touchBlocker->activeSelf());
    PlayUntil(6.0f);
    EXPECT_TRUE(screen->_noButton->gameObject()->activeSelf());
    EXPECT_FALSE(Closed());
    EXPECT_EQ(Bucks(), before);
}

// Once a choice closes the screen, later video answers and taps pay nothing and close nothing.
TEST_F(ResultScreenTest, OneClosePerShowing) {
    // first is the choice that closes the screen, and paid is what the balance must have gained in
    // the end, whatever is called after it.
    struct Case {
        const char* name;
        std::function<void(ResultScreen*)> first;
        int paid;
    };
    const std::vector<Case> cases{
        {"home", [](ResultScreen* s) { s->ShowHome(); }, 100},
        {"decline", [](ResultScreen* s) { s->No(); }, 100},
        {"x3", [](ResultScreen* s) { s->GetMoney(true); }, 300},
    };
    for (const Case& c : cases) {
        answers.clear();
        const int before = Bucks();
        ResultScreen* screen = Open(5);
        ASSERT_NE(screen, nullptr);
        // Half a second after the decline appears, so every one of the choices is on offer.
        PlayUntil(5.5f);
        c.first(screen);
        // The repeats call the methods directly, so the touch blocker cannot be what stops them.
        // They come in the same frame as the choice, while the screen pointer is still good, and
        // the ad button's own event is raised as well.
        screen->GetMoney(true);
        screen->No();
        screen->ShowHome();
        screen->OnTutorialCloseButtonClick();
        screen->_getButton->AdImpressionComplete.Raise(screen->_getButton.get(), true);
        Play(3.0f);
        EXPECT_EQ(Bucks(), before + c.paid) << c.name;
        EXPECT_EQ(answers.size(), 1u) << c.name;
    }
}

TEST_F(ResultScreenTest, TheRatePopUpReplacesTheInterstitialOnOrdinaryCloses) {
    for (bool home : {true, false}) {
        answers.clear();
        ResultScreen* screen = Open(5, 100, true);
        ASSERT_NE(screen, nullptr);
        PlayUntil(5.5f);
        if (home) {
            screen->ShowHome();
        } else {
            screen->No();
        }
        // The reward of 100 is one coin, so the wait is 0.9 s and the fade 0.2 s. 1.5 s is enough
        // for the pop-up to take over from there.
        Play(1.5f);
        RateAppScreen* rate = UIScreenLayout::FindScreen<RateAppScreen>();
        ASSERT_NE(rate, nullptr);
        EXPECT_FALSE(Closed()) << "the screen waits for the pop-up";
        // Closing the pop-up is what lets the result screen answer; until then answers stays
        // empty.
        rate->_closeButton->onClick.Raise();
        Play(1.0f);
        ASSERT_TRUE(Closed());
        EXPECT_TRUE(answers.front().IsGoingHome());
    }
}

// The close waits until the last coin has arrived: (coins - 1) x 0.03 s + 0.9 s after the choice.
TEST_F(ResultScreenTest, TheCloseWaitsForTheLastCoin) {
    // wait is the formula worked out: no coins give (0 - 1) x 0.03 + 0.9 = 0.87 s, and the 30
    // coins of 3000 give 29 x 0.03 + 0.9 = 1.77 s.
    struct Case {
        int money;
        float wait;
    };
    for (const Case c : {Case{0, 0.87f}, Case{3000, 1.77f}}) {
        answers.clear();
        ResultScreen* screen = Open(5, c.money);
        ASSERT_NE(screen, nullptr);
        PlayUntil(5.5f);
        screen->No();
        // The shadow fades for 0.2 s after the wait; the scene unloads in a frame or two.
        Play(c.wait + 0.2f - 2 * kFrame);
        EXPECT_FALSE(Closed()) << c.money;
        Play(5 * kFrame);
        EXPECT_TRUE(Closed()) << c.money;
    }
}

TEST_F(ResultScreenTest, TheChestStepsAndAFullChestStartsEmptyAtTheNextWin) {
    GameStatistics& statistics = GameStatistics::Instance();
    // The economy settings start from their defaults and not from the authored values, so the step
    // list comes from the cases below.
    GameSettings::Instance().EconomySettings() = GameEconomySettings();
    // progress and chestNumber are set before the screen opens. stepped is the progress the
    // statistics then hold, and counter is the number shown on the screen, which stops at 100.
    struct Case {
        int progress;
        std::vector<int> steps;
        int chestNumber;
        int stepped;
        int counter;
    };
    // The chest number picks the step: number 1 with the steps 5 and 1 takes the 1, so 99 becomes
    // 100. Number 7 is past a list of two and takes the last, 40 + 20 = 60. A progress of 100 or
    // more counts as 0 first, so 105 with a step of 10 gives 10 and not 115.
    const std::vector<Case> cases{
        {95, {10}, 0, 105, 100},  // over the top: the counter stops at 100
        {99, {5, 1}, 1, 100, 100}, {98, {5}, 0, 103, 100},
        {100, {10}, 0, 10, 10},    // filled on the last win: starts empty
        {105, {10}, 0, 10, 10},    // the excess is dropped
        {40, {5, 20}, 7, 60, 60},  // past the step list: its last step
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(engine::json::Populate(
            "{\"_chestSteps\": [" +
                [&] {
                    // Joins the steps with commas, so 5 and 1 give the text {"_chestSteps":
                    // [5,1]}.
                    std::string list;
                    for (int step : c.steps) list += (list.empty() ? "" : ",") + std::to_string(step);
                    return list;
                }() +
                "]}",
            GameSettings::Instance().EconomySettings()));
        // Set before Open, because opening the screen is what applies the step.
        statistics.SetChestProgress(c.progress);
        statistics.SetCurrentChestNumber(c.chestNumber);
        answers.clear();
        ResultScreen* screen = Open(5);
        ASSERT_NE(screen, nullptr);
        // The new progress is already stored when the screen has just loaded. The visible counter
        // is read at 3.2 s, after it has had time to count up.
        EXPECT_EQ(statistics.ChestProgress(), c.stepped) << c.progress;
        PlayUntil(3.2f);
        EXPECT_EQ(screen->ChestProgressCounter(), c.counter) << c.progress;
        screen->ShowHome();
        Play(2.0f);
        ASSERT_TRUE(Closed());
    }
}

// The authored first preset names the red cap: watched, it is owned, worn and saved at once, the hero
// hears of it, and the screen closes by itself after the plain money's coins.
TEST_F(ResultScreenTest, AWatchedChestGivesItsLookAndClosesAfterThePlainMoney) {
    FullChestNext();
    const int before = Bucks();
    int gifts = 0;
    // The returned subscription is kept in a variable so that it lasts for the whole test. gifts
    // must reach 1 and stay there through the repeated answers.
    engine::Subscription gift = ResultScreenServices::GiftRewardWasTaken.Subscribe([&] { ++gifts; });
    ResultScreen* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    PlayUntil(3.5f);
    EXPECT_EQ(screen->MainRewardID(), "hat_cap_red");
    EXPECT_TRUE(GameStatistics::Instance().IsProductUnlocked("hat_cap_red")) << "unlocked before any choice";
    // The number moves on when the full chest is shown, before the player has chosen anything, so
    // declining does not bring the same chest back.
    EXPECT_EQ(GameStatistics::Instance().CurrentChestNumber(), 1);
    EXPECT_TRUE(screen->_shineBase->gameObject()->activeSelf()) << "the full chest shines";
    EXPECT_TRUE(Tappable("GetRewardButton"));
    EXPECT_FALSE(Tappable("GetButton")) << "the money buttons wait for the chest choice";
    PlayUntil(5.0f);
    EXPECT_TRUE(Tappable("NoRewardButton"));

    // Remembered to show that receiving a hat changes the hat and leaves the suit as it was.
    const std::string suit = GameStatistics::Instance().CurrentLookSuit();
    screen->GetReward(true);
    EXPECT_EQ(gifts, 1);
    EXPECT_EQ(Hat(), "hat_cap_red");
    EXPECT_EQ(GameStatistics::Instance().CurrentLookSuit(), suit);
    EXPECT_TRUE(GameStatistics::Instance().IsProductPaid("hat_cap_red"));
    EXPECT_TRUE(screen->_touchBlocker->activeSelf());
    // A second answer, a decline and the x3 all come after the choice and must do nothing: the
    // checks below find one gift, one close and the plain 100.
    screen->GetReward(true);
    screen->NoReward();
    screen->GetMoney(true);
    engine::Ref<ResultScreen> held = screen;
    // Passes whether the clip reports the opening or the timeout ends the wait; the extra 0.1 s
    // leaves room for the frames around it.
    ASSERT_TRUE(PlayUntilChestOpened(held, ResultScreen::ChestOpenedTimeout + 0.1f));
    EXPECT_NE(held->UIReward(), nullptr) << "the cap shows once the chest has opened";
    Play(2.0f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers.front().IsGoingHome());
    EXPECT_EQ(Bucks(), before + 100) << "the plain money, once";
    EXPECT_EQ(gifts, 1);
    EXPECT_FALSE(Tracked("result_x3"));
    // Saved: a fresh read of the progress wears the cap.
    GameDataManager::ResetInstance();
    EXPECT_EQ(Hat(), "hat_cap_red");
}

// A clip that never reports the chest open: the screen goes on 2 s after the opening started.
TEST_F(ResultScreenTest, AChestWhoseClipNeverOpensStillLetsThePlayerGo) {
    FullChestNext();
    ResultScreen* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    PlayUntil(3.5f);
    // With the animator switched off the clip cannot report that the chest is open, so the timeout
    // alone has to end the wait.
    screen->_chest->_animator->SetEnabled(false);
    screen->GetReward(true);
    // The chest is still there two frames before the timeout and gone two frames after it, which
    // pins the length of the wait.
    Play(ResultScreen::ChestOpenedTimeout - 2 * kFrame);
    EXPECT_TRUE(screen->_chest->gameObject()->activeSelf());
    Play(4 * kFrame);
    EXPECT_FALSE(screen->_chest->gameObject()->activeSelf());
    Play(2.0f);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Hat(), "hat_cap_red");
}

// A look without a 3D model: none shows, and the look is given and the screen closes all the same.
TEST_F(ResultScreenTest, AChestLookWithoutAModelIsGivenWithoutOne) {
    // Replaces the hats, the suits and the chest presets. hat_nomodel has nothing but an id, and
    // the slot writes that id in capitals to test the matching too.
    ASSERT_TRUE(engine::json::Populate(
        R"({"_characterClothesSettings": {"_hats": [{"_id": "hat_default"}, {"_id": "hat_nomodel"}],
                                          "_suits": [{"_id": "suit_default"}]},
            "_chestRewarsScreenSettings": {"_presets": [
                {"_slots": [{"RewardType": "Clothes", "Id": "HAT_NOMODEL", "Amount": 0}]}]}})",
        GameSettings::Instance()));
    FullChestNext();
    ResultScreen* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    PlayUntil(3.5f);
    EXPECT_EQ(screen->MainRewardID(), "hat_nomodel") << "the preset's id is matched ignoring case";
    screen->GetReward(true);
    engine::Ref<ResultScreen> held = screen;
    ASSERT_TRUE(PlayUntilChestOpened(held, ResultScreen::ChestOpenedTimeout + 0.1f));
    // Null is the expected result here: the chest has opened, but there is no model to put on
    // show. The look is still worn and the screen still closes.
    EXPECT_EQ(held->UIReward(), nullptr);
    Play(2.0f);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Hat(), "hat_nomodel");
}

TEST_F(ResultScreenTest, ADeclinedChestKeepsItsLookUnlockedAndLeadsToTheMoneyButtons) {
    FullChestNext();
    ResultScreen* screen = Open(5);
    ASSERT_NE(screen, nullptr);
    PlayUntil(5.0f);
    screen->NoReward();
    Play(0.2f + 0.4f);
    EXPECT_TRUE(Tappable("GetButton"));
    EXPECT_FALSE(Tappable("GetRewardButton"));
    // The chest's video answers after the chest was declined. Unlocked and paid are separate
    // states: the cap stays unlocked from when the chest filled, but it is neither paid for nor
    // worn.
    screen->GetReward(true);
    EXPECT_NE(Hat(), "hat_cap_red") << "an answer of the chest's video after its decline gives nothing";
    EXPECT_TRUE(GameStatistics::Instance().IsProductUnlocked("hat_cap_red"));
    EXPECT_FALSE(GameStatistics::Instance().IsProductPaid("hat_cap_red"));
    // The decline of the money buttons has its own delay after the chest's decline; by now 3.1 s
    // have passed since NoReward.
    Play(2.5f);
    EXPECT_TRUE(Tappable("NoButton"));
    screen->No();
    Play(2.0f);
    EXPECT_EQ(answers.size(), 1u);
}

// Every look owned (unlock-all makes them so), or a preset of no look: the chest still shines and its
// number advances, and the money buttons come at once.
TEST_F(ResultScreenTest, AFullChestWithoutALookLeftGoesStraightToTheMoneyButtons) {
    // arrange brings about one of the situations in which the chest has no look to give.
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    // The owned look comes last because its purchase is not undone after the round, whereas the
    // cheat flag and the settings are.
    const std::vector<Case> cases{
        {"unlock-all", [] { CheatMenu::UnlockAllContent = true; }},
        {"money slot",
         [] {
             ASSERT_TRUE(engine::json::Populate(
                 R"({"_chestRewarsScreenSettings": {"_presets": [
                     {"_slots": [{"RewardType": "Bucks", "Id": "hat_cap_red", "Amount": 100}]}]}})",
                 GameSettings::Instance()));
         }},
        {"owned look",
         [] { GameStatistics::Instance().ProductWasPaid("hat_cap_red", "cloth", std::nullopt, false); }},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Sets the chest number back to 0 in each round, so every case meets the first preset and
        // the first step again.
        FullChestNext();
        answers.clear();
        ResultScreen* screen = Open(5);
        ASSERT_NE(screen, nullptr);
        // On a day without a full chest the x3 group starts to grow just after 2.9 s. Finding it
        // grown here shows that the chest caused no delay.
        PlayUntil(3.0f + 2 * kFrame);
        EXPECT_EQ(screen->MainRewardID(), "") << c.name;
        EXPECT_TRUE(screen->_shineBase->gameObject()->activeSelf()) << c.name;
        EXPECT_GT(screen->_getButtonGroup->transform()->localScale().x, 0) << c.name;
        EXPECT_EQ(GameStatistics::Instance().CurrentChestNumber(), 1) << c.name;
        screen->ShowHome();
        Play(2.0f);
        ASSERT_EQ(answers.size(), 1u) << c.name;
        // 70 + 34 = 104 is kept as it is after the close; the next win is what starts the chest
        // from empty.
        EXPECT_EQ(GameStatistics::Instance().ChestProgress(), 104) << c.name;
        // Both are undone before the next round, so each case is tested with just its own cause.
        CheatMenu::UnlockAllContent = false;
        GameSettings::Instance() = _authored;
    }
}

}  // namespace
