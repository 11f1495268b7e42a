/*
 * Checks the screen that sells a story's item, from its opening to the answer it gives. Open goes
 * through the installed opener with a shop step, and the answer callback adds to a list, so a
 * second answer would show up as a second entry. Prices are written into the shared settings
 * before the screen opens, since it takes its price from them. Time is counted from the moment the
 * screen is found, and the helpers for taps and keys add the frames they use, so that PlayUntil
 * can name moments of the screen's own timeline. What was bought is checked in memory and again
 * after a reload of the saved progress.
 */
#include "screens/MetaStoryPurchaseScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GameDataManager.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "home/MetaStoryPurchaseScreenServices.h"
#include "platform/Log.h"
#include "platform/input/Keyboard.h"
#include "platform/input/ScriptedTarget.h"
#include "platform/json/Json.h"
#include "platform/sdk/SdkStandIn.h"
#include "screens/HomeBonusMoney.h"
#include "support/ScreenClock.h"
#include "ui/AuthoredScreenTest.h"
#include "ui/UIAlert.h"
#include "ui/UIIntValue.h"

using engine::Ref;
using testing_support::kFrame;

namespace {

constexpr const char* kHouse = "meta_house_purchase";
constexpr const char* kPlumber = "meta_bathroom_repair";

class MetaStoryPurchaseScreenTest : public AuthoredScreenTest, protected testing_support::ScreenClock {
protected:
    // The settings are copied before the test body can change them. ScreenClock takes game from
    // the other base, which is built first because it stands first in the base list.
    MetaStoryPurchaseScreenTest() : ScreenClock(game), _authored(GameSettings::Instance()) { StartSdk(); }
    // SetPrices writes into the one shared settings object, so without this the prices of one test
    // would carry over into the next.
    ~MetaStoryPurchaseScreenTest() override { GameSettings::Instance() = _authored; }

    // Replaces the prices of the settings.
    static void SetPrices(const std::string& entries) {
        // A fatal check in a helper leaves only the helper. After a failure here the test goes on
        // with the prices it had.
        ASSERT_TRUE(engine::json::Populate(R"({"_paidProductEcomomySettings": [)" + entries + "]}",
                                           GameSettings::Instance()));
    }

    // Opens the screen through the opener the story's shop step uses; times count from its loading.
    MetaStoryPurchaseScreen* Open(MetaStoryType story, const std::string& stepId) {
        MetaStoryStepData step;
        EXPECT_TRUE(engine::json::Read(R"({"_id": ")" + stepId + R"(", "_type": "Shop"})", step));
        MetaStoryPurchaseScreenServices* opener = MetaStoryPurchaseScreenServices::Instance();
        EXPECT_NE(opener, nullptr) << "the screen installs its opener";
        if (!opener) return nullptr;
        opener->Show(MetaStoryShopStep::MetaStoryShopContainer(step, story),
                     [this](bool bought) { answers.push_back(bought); });
        // Loading takes some frames, and the loop gives it at most ten. If the screen still is not
        // there, null is returned and the caller's ASSERT_NE ends the test.
        for (int i = 0; i < 10 && !UIScreenLayout::FindScreen<MetaStoryPurchaseScreen>(); ++i) Frame();
        elapsed = 0;
        return UIScreenLayout::FindScreen<MetaStoryPurchaseScreen>();
    }
    void Tap(engine::Component* control) {
        ASSERT_NE(control, nullptr);
        // The point is looked up on every tap, so a control that cannot be tapped at that moment
        // fails here by name and the tap does not go to whatever lies there instead.
        std::optional<engine::Vector2> at = engine::ScriptedTarget::TapPoint(*control->gameObject());
        ASSERT_TRUE(at) << control->gameObject()->name() << " cannot be tapped";
        testing_support::Tap(game, *at);
        // A tap takes two frames, one back key press takes one. Without these additions PlayUntil
        // would run past the moment it names.
        elapsed += 2 * kFrame;
    }
    void BackKey() {
        engine::Keyboard::InjectPress(engine::KeyCode::Escape);
        Frame();
        elapsed += kFrame;
    }
    static bool IsOpen() { return UIScreenLayout::FindScreen<MetaStoryPurchaseScreen>() != nullptr; }
    static bool CloseButtonShown(const MetaStoryPurchaseScreen* screen) {
        return screen->_closeButton->gameObject()->activeSelf();
    }
    static GameStatistics& Progress() { return GameStatistics::Instance(); }
    // The item events sent so far.
    static int ItemEvents() {
        int count = 0;
        for (const engine::TrackedCall& tracked : engine::SdkStandIn::TrackedCalls())
            if (tracked.event == "item") ++count;
        return count;
    }
    // A fresh read of the saved progress.
    static GameStatistics& Reloaded() {
        // Dropping the manager makes the next access read the saved data. Without it, the check
        // would pass on values that exist only in memory.
        GameDataManager::ResetInstance();
        return Progress();
    }

    std::vector<bool> answers;

private:
    GameSettings _authored;
};

TEST_F(MetaStoryPurchaseScreenTest, TheFirstStoryIsTakenWithGetAndHasNoOtherWayOut) {
    // The house could be paid by a video by the settings, yet its screen has no close button: it keeps
    // its own price.
    SetPrices(
        R"({"_id": "meta_house_purchase", "_price": 0, "_currencyType": "Free", "_canBeForAds": true})");
    // Makes sure that videos are allowed for home items at all. Otherwise the Free price below
    // would prove nothing about the house keeping its own.
    ASSERT_TRUE(GameStatistics::ThirdHomeItemForAds());
    MetaStoryPurchaseScreen* screen = Open(MetaStoryType::HouseDreamAndPurchase, kHouse);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Order(), MetaStoryPurchaseScreen::SortingOrder);
    EXPECT_EQ(screen->_metaStoryIcon->sprite()->name, "story_housedreamandpurchase");
    EXPECT_EQ(screen->_descriptionText->text(),
              GameSettings::Instance()
                  .GetMetaPurchaseDescriptionByType(MetaStoryType::HouseDreamAndPurchase)
                  ->Description());
    EXPECT_EQ(screen->_priceButton->_text->text(), "GET");
    EXPECT_EQ(screen->_priceButton->Parameters()->Currency, CurrencyType::Free);

    // Other stories show their close button within 1 s, so after 3 s it can no longer be merely
    // late.
    PlayUntil(3);
    EXPECT_FALSE(CloseButtonShown(screen));
    EXPECT_FALSE(screen->_bonusMoneyButton->gameObject()->activeSelf());
    BackKey();
    Play(1);
    EXPECT_TRUE(IsOpen()) << "the back key does nothing";
    EXPECT_TRUE(answers.empty());

    // Taking it: the pop-up fades out in 0.5 s and then answers that it was bought.
    Tap(screen->_priceButton->Button());
    EXPECT_TRUE(Progress().IsProductPaid(kHouse));
    // The two steps stand on either side of the 0.5 s fade: no answer after 0.4 s, exactly one
    // after 0.6 s.
    Play(0.4f);
    EXPECT_TRUE(answers.empty());
    Play(0.2f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Reloaded().IsProductPaid(kHouse)) << "a free item is saved as it is given";
}

TEST_F(MetaStoryPurchaseScreenTest, OtherStoriesShowTheirCloseButtonAfterTheDialogAndThePrice) {
    MetaStoryPurchaseScreen* screen = Open(MetaStoryType::Bathroom_Accident, kPlumber);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_priceButton->_text->text(), "150");
    EXPECT_EQ(screen->_metaStoryIcon->sprite()->name, "story_bathroom_accident");

    // 0.1 s wait, 0.1 s into the dialog, 0.5 s after the price, then 0.25 s of growing.
    PlayUntil(0.9f);
    EXPECT_FALSE(CloseButtonShown(screen));
    BackKey();
    EXPECT_TRUE(IsOpen()) << "the back key waits for the close button";
    PlayUntil(1.0f);
    EXPECT_TRUE(CloseButtonShown(screen));
    EXPECT_FLOAT_EQ(screen->_closeButton->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(screen->_canvasGroup->alpha(), 1);

    BackKey();
    EXPECT_FALSE(CloseButtonShown(screen)) << "a closing screen takes no second close";
    // This press falls into the fade of the first close. The list compared below holds a single
    // false, so it must not add an answer.
    BackKey();
    Play(0.6f);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Progress().IsProductPaid(kPlumber));
}

// One entry of the price settings and the currency the button must ask for when the story's step
// carries that entry's id.
struct PriceCase {
    const char* name;
    MetaStoryType story;
    const char* entry;
    CurrencyType currency;
};

TEST_F(MetaStoryPurchaseScreenTest, TheStepsEntryPricesTheItem) {
    // The second case differs from the first only in the video flag, which turns its 150 bucks
    // into a video. The third sets the flag as well, but the first story ignores it and stays at
    // bucks.
    const PriceCase cases[] = {
        {"bucks", MetaStoryType::Bathroom_Accident,
         R"({"_id": "step", "_price": 150, "_currencyType": "Bucks", "_canBeForAds": false})",
         CurrencyType::Bucks},
        {"a video where allowed", MetaStoryType::Bathroom_Accident,
         R"({"_id": "step", "_price": 150, "_currencyType": "Bucks", "_canBeForAds": true})",
         CurrencyType::Ads},
        {"the first story's own", MetaStoryType::HouseDreamAndPurchase,
         R"({"_id": "step", "_price": 40, "_currencyType": "Bucks", "_canBeForAds": true})",
         CurrencyType::Bucks},
    };
    for (const PriceCase& test : cases) {
        SCOPED_TRACE(test.name);
        SetPrices(test.entry);
        MetaStoryPurchaseScreen* screen = Open(test.story, "step");
        ASSERT_NE(screen, nullptr);
        const auto& price = screen->_priceButton->Parameters();
        ASSERT_TRUE(price);
        EXPECT_EQ(price->Currency, test.currency);
        EXPECT_EQ(price->Id, "step");
        EXPECT_EQ(price->ZeloKitItemCategory, "home");
        EXPECT_EQ(price->Placement, "HomeMeta");
        screen->Close();
        // The fade of 0.5 s has to end before the next round, or Open would find the old screen
        // and check its price again.
        Play(0.6f);
        ASSERT_FALSE(IsOpen());
    }
}

TEST_F(MetaStoryPurchaseScreenTest, ShortOfMoneyTheBonusIsOfferedOnceAndPaysForThePrice) {
    const int bonus = HomeBonusMoney::Amount();
    ASSERT_GT(bonus, 0);
    // With 30 bucks in hand and a price of bonus + 30, the player is short by exactly the bonus.
    // Taking it once must be enough, with nothing left over.
    SetPrices(R"({"_id": "meta_bathroom_repair", "_price": )" + std::to_string(bonus + 30) +
              R"(, "_currencyType": "Bucks", "_canBeForAds": false})");
    Progress().SetBucks(30, std::nullopt);
    // The HUD's bucks counter that the bonus coins fly to.
    engine::Transform* counters = testing_support::CreateRect("Counters", main.hud->transform());
    auto* counter = testing_support::CreateRect("Bucks", counters)->gameObject()->AddComponent<UIIntValue>();
    counter->_text = counter->gameObject()->AddComponent<engine::Text>();
    main.hud->_bucksCounter = counter;
    main.hud->_bucksCounterImage =
        testing_support::CreateRect("BucksIcon", counters)->gameObject()->AddComponent<engine::Image>();
    main.hud->SetBucks(30);
    MetaStoryPurchaseScreen* screen = Open(MetaStoryType::Bathroom_Accident, kPlumber);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_bonuMoneyValueText->text(), "+" + std::to_string(bonus));
    PlayUntil(1);

    Tap(screen->_priceButton->Button());
    EXPECT_TRUE(screen->_bonusMoneyButton->gameObject()->activeSelf());
    EXPECT_EQ(UIAlert::ActiveAlert(), nullptr) << "the offer stands in for the alert";
    Play(0.1f);
    // A second tap while the offer is still growing must neither pay nor disturb it: the button
    // ends at full size, the balance stays at 30 and no answer is given.
    Tap(screen->_priceButton->Button());
    Play(0.3f);
    EXPECT_FLOAT_EQ(screen->_bonusMoneyButton->transform()->localScale().x, 1);
    EXPECT_EQ(Progress().Bucks(), 30);
    EXPECT_TRUE(answers.empty());

    Tap(screen->_bonusMoneyButton.get());
    Play(0.2f);
    // The balance rises at once, the counter on the HUD only when the coins arrive, so the two
    // differ for a while. The 2.5 s below give the coins time to land.
    EXPECT_EQ(Progress().Bucks(), bonus + 30);
    EXPECT_EQ(main.hud->Bucks(), 30) << "the counter waits for the coins";
    EXPECT_EQ(Reloaded().Bucks(), bonus + 30) << "the bonus is saved as it is given";
    Play(2.5f);
    EXPECT_EQ(main.hud->Bucks(), bonus + 30);
    EXPECT_TRUE(IsOpen());

    // The balance is exactly the price now.
    Tap(screen->_priceButton->Button());
    EXPECT_EQ(Progress().Bucks(), 0);
    Play(0.6f);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Reloaded().Bucks(), 0);
    EXPECT_TRUE(Progress().IsProductPaid(kPlumber));
}

TEST_F(MetaStoryPurchaseScreenTest, ADoubleTapChargesOnceAndAnswersOnce) {
    Progress().SetBucks(400, std::nullopt);
    MetaStoryPurchaseScreen* screen = Open(MetaStoryType::Bathroom_Accident, kPlumber);
    ASSERT_NE(screen, nullptr);
    // Bought as soon as the price has grown, before the close button would show.
    PlayUntil(0.5f);
    // The point is looked up once and used for both taps, because the second has to hit the same
    // place whatever state the button is in after the first.
    std::optional<engine::Vector2> at =
        engine::ScriptedTarget::TapPoint(*screen->_priceButton->Button()->gameObject());
    ASSERT_TRUE(at);
    testing_support::Tap(game, *at);
    testing_support::Tap(game, *at);
    // These taps bypass the Tap helper, so their four frames are added by hand to keep the 0.98 s
    // below correct.
    elapsed += 4 * kFrame;
    // A close asked for while the bought screen fades changes nothing.
    screen->Close();
    // Later than the 0.95 s at which the close button would normally show, and still within the
    // 0.5 s fade that began after the tap at 0.5 s.
    PlayUntil(0.98f);
    ASSERT_TRUE(IsOpen());
    EXPECT_FALSE(CloseButtonShown(screen)) << "no close button comes up during the fade";
    Play(0.5f);
    // 400 - 150 = 250: one charge. A second would have left 100.
    EXPECT_EQ(Progress().Bucks(), 250);
    EXPECT_EQ(ItemEvents(), 1);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(MetaStoryPurchaseScreenTest, ACloseBeforeAVideoEndsKeepsItsAnswerAndTheVideosPurchase) {
    SetPrices(
        R"({"_id": "meta_bathroom_repair", "_price": 150, "_currencyType": "Bucks", "_canBeForAds": true})");
    // The video lasts 12 frames and the tap uses only two, so the Close that follows comes while
    // it is still running.
    engine::SdkStandIn::SetAdShowFrames(12);
    MetaStoryPurchaseScreen* screen = Open(MetaStoryType::Bathroom_Accident, kPlumber);
    ASSERT_NE(screen, nullptr);
    PlayUntil(1.5f);
    // Without an available video the tap would start none, and the rest would not test a close
    // during one.
    ASSERT_TRUE(screen->_priceButton->IsAdsAvailable());
    Tap(screen->_priceButton->Button());
    screen->Close();
    Play(1);
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the close came first";
    // The video was watched all the same: the story's step finds the item owned when it runs again.
    EXPECT_TRUE(Reloaded().IsProductPaid(kPlumber));
}

TEST_F(MetaStoryPurchaseScreenTest, AStepWithoutAPriceCanOnlyBeClosed) {
    for (MetaStoryType story : {MetaStoryType::HouseDreamAndPurchase, MetaStoryType::Bathroom_Accident}) {
        SCOPED_TRACE(engine::json::EnumNameOrNumber(story));
        // Answers and captured log start anew for each story, so the exact counts below belong to
        // one opening.
        answers.clear();
        engine::LogCapture log;
        MetaStoryPurchaseScreen* screen = Open(story, "meta_unpriced");
        ASSERT_NE(screen, nullptr);
        // The two counts together say that there is a single error and that it names the step.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "meta_unpriced"), 1);
        EXPECT_FALSE(screen->_priceButton->Parameters());
        EXPECT_FALSE(screen->_priceButton->_btnRoot->activeSelf());

        PlayUntil(1);
        // This holds for the first story too, which otherwise has no close button: with no price
        // to tap, the player could not leave.
        EXPECT_TRUE(CloseButtonShown(screen));
        BackKey();
        Play(0.6f);
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_FALSE(IsOpen());
    }
}

}  // namespace
