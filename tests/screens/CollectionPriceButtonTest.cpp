#include "screens/CollectionPriceButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GameDataManager.h"
#include "foundation/GameStatistics.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/sdk/ZeloKit.h"
#include "ui/AuthoredScreenTest.h"
#include "ui/UIAlert.h"

using engine::GameObject;
using engine::Vector2;
using testing_support::CreateRect;
using Parameters = CollectionPriceButton::CollectionPriceButtonParameters;

namespace {

// The button sits in the middle of the default screen.
constexpr Vector2 kButton{540, 960};
const std::string kHat = "hat_cap_red";

// The default price of 0 serves the free and video tests, where no amount is charged. Tests that
// spend bucks pass their own.
Parameters Price(CurrencyType currency, int price = 0, const std::string& id = kHat) {
    Parameters parameters;
    parameters.Currency = currency;
    parameters.Price = price;
    parameters.Id = id;
    parameters.ZeloKitItemCategory = "cloth";
    parameters.Placement = "LookCollection";
    return parameters;
}

// Owns the journal to which the button's events write, so tests can check both which event came
// and how many times.
class CollectionPriceButtonTest : public AuthoredScreenTest {
protected:
    // The SDK is started before a button exists, because buttons ask it for videos and report
    // their items to it.
    CollectionPriceButtonTest() { StartSdk(); }

    // Built switched off, as a screen's scene is, and woken with its parts set.
    CollectionPriceButton* Create(bool special = false) {
        engine::Canvas* canvas = testing_support::CreateCanvas("Shop", 5);
        engine::RectTransform* root = CreateRect("PriceButton", canvas->transform(), {300, 120});
        root->gameObject()->SetActive(false);
        auto* price = root->gameObject()->AddComponent<CollectionPriceButton>();
        // The face has the same size as the root, so a tap on the centre of the screen lands on
        // it.
        engine::RectTransform* face = CreateRect("Button", root, {300, 120});
        price->_btnRoot = face->gameObject();
        price->_btnImage = face->gameObject()->AddComponent<engine::Image>();
        price->_button = face->gameObject()->AddComponent<AnimatedButton>();
        price->_priceIcon = CreateRect("Icon", face)->gameObject()->AddComponent<engine::Image>();
        price->_text = CreateRect("Text", face)->gameObject()->AddComponent<engine::Text>();
        price->_loadingIcon = CreateRect("Loading", face)->gameObject()->AddComponent<LoadingIcon>();
        // The sprites carry distinct names because the tests recognise a look by the sprite's
        // name.
        price->_bucksBtnBackSprite = Sprite("bucks back");
        price->_adsBtnBackSprite = Sprite("ads back");
        price->_bucksSprite = Sprite("bucks");
        price->_adsSprite = Sprite("ads");
        price->_thisButtonIsSpecial = special;
        // The events are hooked up while the object is still switched off, so nothing raised from
        // its waking onwards would be missed.
        price->OnCollectionProductWasPaid.Add([this](CollectionPriceButton*) { journal.push_back("paid"); });
        price->NotEnoughMoney.Add([this](CollectionPriceButton*) { journal.push_back("not enough"); });
        root->gameObject()->SetActive(true);
        return price;
    }
    static engine::SpritePtr Sprite(const std::string& name) {
        return engine::Sprite::Create(name, {64, 64});
    }
    void Frames(int count) { testing_support::Frames(game, count); }
    void Tap() { testing_support::Tap(game, kButton); }
    static GameStatistics& Progress() { return GameStatistics::Instance(); }
    // An empty string stands for no active alert, which lets a test check for silence with the
    // same comparison.
    static std::string Alert() {
        UIAlert* alert = UIAlert::ActiveAlert();
        return alert ? alert->_textView->text() : "";
    }
    // The item events sent so far, as their source numbers.
    static std::vector<int> ItemSources() {
        // The source is the second argument of an item event. An event with fewer arguments, or
        // with another type there, throws and fails the test instead of being skipped.
        std::vector<int> sources;
        for (const engine::TrackedCall& tracked : engine::SdkStandIn::TrackedCalls())
            if (tracked.event == "item") sources.push_back(std::get<int>(tracked.args.at(1)));
        return sources;
    }
    // A fresh read of the saved progress.
    static bool PaidAfterReload(const std::string& id) {
        // Dropping the manager makes the next access load the progress again, so a payment held
        // only in memory would be lost here. Whatever a test reads from Progress afterwards is the
        // reloaded state as well.
        GameDataManager::ResetInstance();
        return Progress().IsProductPaid(id);
    }

    std::vector<std::string> journal;
};

// One expected appearance. A null priceSprite means the icon's sprite is not checked, which suits
// looks that hide the icon without choosing a picture for it.
struct Look {
    const char* name;
    CurrencyType currency;
    bool tutorial;
    const char* label;
    const char* back;
    bool priceIcon;
    const char* priceSprite;
    bool loading;
};

TEST_F(CollectionPriceButtonTest, EachPriceIsDrawnInItsOwnStyle) {
    // With no video ready, the ads row must show the loading icon in place of the price icon,
    // although the ads sprite is already set.
    engine::SdkStandIn::SetAdPlacement(CollectionPriceButton::Placement, {false, std::nullopt});
    const Look looks[] = {
        {"bucks", CurrencyType::Bucks, false, "90", "bucks back", true, "bucks", false},
        {"ads without a video", CurrencyType::Ads, false, "FREE", "ads back", false, "ads", true},
        {"free", CurrencyType::Free, false, "FREE", "bucks back", false, nullptr, false},
        {"bucks in the tutorial", CurrencyType::Bucks, true, "GET", "bucks back", false, nullptr, false},
        {"ads in the tutorial", CurrencyType::Ads, true, "GET", "bucks back", false, nullptr, false},
    };
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        CollectionPriceButton* button = Create();
        button->SetIsTutorial(look.tutorial);
        // Every row gets the price 90, but only the plain bucks look may print it; the others
        // replace it with a word. The tutorial flag is set first so that this call draws with it.
        button->UpdateButton(Price(look.currency, 90));
        EXPECT_EQ(button->_text->text(), look.label);
        EXPECT_EQ(button->_btnImage->sprite()->name, look.back);
        EXPECT_EQ(button->_priceIcon->gameObject()->activeSelf(), look.priceIcon);
        if (look.priceSprite) {
            EXPECT_EQ(button->_priceIcon->sprite()->name, look.priceSprite);
        }
        EXPECT_EQ(button->_loadingIcon->Visible(), look.loading);
    }

    // A price in gems is not sold here: the last look stays.
    CollectionPriceButton* button = Create();
    button->UpdateButton(Price(CurrencyType::Bucks, 25));
    button->UpdateButton(Price(CurrencyType::Gems, 7));
    EXPECT_EQ(button->_text->text(), "25");
    // Hide and Show are judged by the button's inner root, which is a separate object from the one
    // that carries the component.
    button->Hide();
    EXPECT_FALSE(button->_btnRoot->activeSelf());
    button->Show();
    EXPECT_TRUE(button->_btnRoot->activeSelf());
}

TEST_F(CollectionPriceButtonTest, TheExactBalanceBuysOnceHoweverOftenItIsTapped) {
    // The balance equals the price, so this is the edge where a strict comparison would wrongly
    // refuse: 90 - 90 leaves 0.
    Progress().SetBucks(90, std::nullopt);
    CollectionPriceButton* button = Create();
    button->UpdateButton(Price(CurrencyType::Bucks, 90, "livingroom_floor_1"));
    Tap();
    Tap();
    // This call goes round the input system, so a second purchase must be refused by the button's
    // own logic and not merely by a disabled control.
    button->ButtonWasPressed();
    EXPECT_EQ(journal, std::vector<std::string>{"paid"});
    EXPECT_EQ(Progress().Bucks(), 0);
    EXPECT_EQ(main.hud->Bucks(), 0) << "the HUD counter shows the new balance at once";
    EXPECT_EQ(ItemSources(), std::vector<int>{static_cast<int>(engine::ZeloKitItemSource::SoftCurrency)});
    EXPECT_EQ(Alert(), "") << "the later taps are refused, not answered as a lack of money";
    EXPECT_TRUE(PaidAfterReload("livingroom_floor_1"));
    // PaidAfterReload has just dropped the loaded progress, so this 0 comes from the save: the
    // charge was stored along with the item.
    EXPECT_EQ(Progress().Bucks(), 0);
}

TEST_F(CollectionPriceButtonTest, TooLittleMoneyChargesNothingAndLeavesTheButtonReady) {
    // One buck short of the price of 90, the closest balance that must still be refused.
    Progress().SetBucks(89, std::nullopt);
    CollectionPriceButton* plain = Create();
    plain->UpdateButton(Price(CurrencyType::Bucks, 90));
    Tap();
    EXPECT_EQ(Alert(), CollectionPriceButton::NotEnoughMoneyMessage);
    EXPECT_TRUE(journal.empty());
    // The next button is built at the same spot, so this one is switched off to keep it from
    // taking the taps.
    plain->gameObject()->SetActive(false);
    // Waits for the alert to go, because the check below expects none. The limit of 300 frames
    // keeps a stuck alert from hanging the test.
    for (int i = 0; i < 300 && UIAlert::ActiveAlert(); ++i) Frames(1);

    // A special button tells its owner instead, and buys once the money is there.
    CollectionPriceButton* special = Create(true);
    special->UpdateButton(Price(CurrencyType::Bucks, 90));
    Tap();
    EXPECT_EQ(journal, std::vector<std::string>{"not enough"});
    EXPECT_EQ(Alert(), "");
    EXPECT_EQ(Progress().Bucks(), 89);
    EXPECT_FALSE(Progress().IsProductPaid(kHat));
    // 89 + 1 reaches the price exactly. The same button then sells without a new UpdateButton, so
    // the refused tap has not locked it.
    Progress().IncBucks(1, std::nullopt);
    Tap();
    EXPECT_EQ(journal, (std::vector<std::string>{"not enough", "paid"}));
    EXPECT_EQ(Progress().Bucks(), 0);
}

// The label reads GET, but the charge follows the price that was passed in: 100 - 60 leaves 40.
TEST_F(CollectionPriceButtonTest, TheTutorialLabelStillChargesThePrice) {
    Progress().SetBucks(100, std::nullopt);
    CollectionPriceButton* button = Create();
    button->SetIsTutorial(true);
    button->UpdateButton(Price(CurrencyType::Bucks, 60));
    EXPECT_EQ(button->_text->text(), "GET");
    Tap();
    EXPECT_EQ(Progress().Bucks(), 40);
    EXPECT_EQ(journal, std::vector<std::string>{"paid"});
}

// Starting from no chosen balance, two taps give one payment and one item event, marked with the
// free source.
TEST_F(CollectionPriceButtonTest, AFreePriceIsPaidAtOnceAndSaved) {
    CollectionPriceButton* button = Create();
    button->UpdateButton(Price(CurrencyType::Free));
    Tap();
    Tap();
    EXPECT_EQ(journal, std::vector<std::string>{"paid"});
    EXPECT_EQ(ItemSources(), std::vector<int>{static_cast<int>(engine::ZeloKitItemSource::Free)});
    EXPECT_TRUE(PaidAfterReload(kHat));
}

TEST_F(CollectionPriceButtonTest, TheVideoPollFollowsReadinessInRealTime) {
    engine::SdkStandIn::SetAdPlacement(CollectionPriceButton::Placement, {false, std::nullopt});
    CollectionPriceButton* button = Create();
    button->UpdateButton(Price(CurrencyType::Ads));
    EXPECT_TRUE(button->_loadingIcon->Visible());
    // A tap without a ready video is answered with a message and must not start an ad.
    Tap();
    EXPECT_EQ(Alert(), CollectionPriceButton::VideoNotReadyMessage);
    EXPECT_FALSE(engine::SdkStandIn::IsShowingAd());

    engine::SdkStandIn::SetAdPlacement(CollectionPriceButton::Placement, {true, std::nullopt});
    // Scaled time now stands still, so the poll can notice the new video within these 62 frames
    // only if it counts real time.
    engine::Time::SetTimeScale(0);
    Frames(62);
    EXPECT_TRUE(button->IsAdsAvailable());
    EXPECT_TRUE(button->_priceIcon->gameObject()->activeSelf());
    EXPECT_FALSE(button->_loadingIcon->Visible());

    // Switched off it stops asking; switched on it asks at once.
    button->gameObject()->SetActive(false);
    engine::SdkStandIn::SetAdPlacement(CollectionPriceButton::Placement, {false, std::nullopt});
    // Nearly twice the wait that was enough above, so the old answer can last only because the
    // polling has stopped.
    Frames(120);
    EXPECT_TRUE(button->IsAdsAvailable());
    button->gameObject()->SetActive(true);
    // No frame runs after switching on, so the question is asked during activation and not at the
    // next poll.
    EXPECT_FALSE(button->IsAdsAvailable());
    EXPECT_TRUE(button->_loadingIcon->Visible());
}

TEST_F(CollectionPriceButtonTest, AWatchedVideoPaysOnceAndSurvivesAReload) {
    CollectionPriceButton* button = Create();
    button->UpdateButton(Price(CurrencyType::Ads));
    ASSERT_TRUE(button->IsAdsAvailable());
    Tap();
    ASSERT_TRUE(engine::SdkStandIn::IsShowingAd());
    button->ButtonWasPressed();  // a second tap while the video plays
    // Two frames more than the video lasts, which leaves room for its result to reach the button.
    Frames(engine::AdPlacements::DefaultShowFrames + 2);
    Tap();
    EXPECT_FALSE(engine::SdkStandIn::IsShowingAd()) << "a paid price plays no second video";
    EXPECT_EQ(journal, std::vector<std::string>{"paid"});
    EXPECT_EQ(ItemSources(), std::vector<int>{static_cast<int>(engine::ZeloKitItemSource::Ads)});
    EXPECT_TRUE(PaidAfterReload(kHat));
}

TEST_F(CollectionPriceButtonTest, AVideoClosedEarlyChangesNothingAndMayBeTriedAgain) {
    // Only the outcome is chosen and the readiness is left unset, so the video still starts but
    // ends as failed.
    engine::SdkStandIn::SetAdPlacement(CollectionPriceButton::Placement,
                                       {std::nullopt, engine::AdOutcome::Failed});
    CollectionPriceButton* button = Create();
    button->UpdateButton(Price(CurrencyType::Ads));
    Tap();
    Frames(engine::AdPlacements::DefaultShowFrames + 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(Progress().IsProductPaid(kHat));

    // The same button is tapped again without a new price, so a failed video must leave it ready
    // for another try.
    engine::SdkStandIn::SetAdPlacement(CollectionPriceButton::Placement,
                                       {std::nullopt, engine::AdOutcome::Completed});
    Tap();
    Frames(engine::AdPlacements::DefaultShowFrames + 2);
    EXPECT_EQ(journal, std::vector<std::string>{"paid"});
}

TEST_F(CollectionPriceButtonTest, AVideoWatchedAfterItsScreenClosedStillGivesTheItem) {
    // The video lasts five frames, so it is still playing when the button is destroyed, and the
    // eight frames below run past its end.
    engine::SdkStandIn::SetAdShowFrames(5);
    CollectionPriceButton* button = Create();
    button->UpdateButton(Price(CurrencyType::Ads));
    Tap();
    engine::Destroy(button->gameObject());
    Frames(8);
    // With the button gone its paid event is not raised, yet the item is saved. Recording the
    // payment therefore must not depend on the button still being there.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(PaidAfterReload(kHat));
}

// Needs no running game, only the component registry. Files name these fields as text, so renaming
// one in the class without its registered description would otherwise show up only as a part left
// unset.
TEST(CollectionPriceButtonFileTest, TheButtonTakesItsPartsFromFiles) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find("CollectionPriceButton");
    ASSERT_TRUE(type && type->description);
    // Each name is looked up on its own and reported on failure, so one run lists all the fields
    // that cannot be filled from a file.
    for (const char* field :
         {"_btnRoot", "_btnImage", "_bucksBtnBackSprite", "_adsBtnBackSprite", "_priceIcon", "_bucksSprite",
          "_adsSprite", "_text", "_button", "_loadingIcon", "_thisButtonIsSpecial"})
        EXPECT_NE(type->description->Find(field, engine::json::Scope::Saved), nullptr) << field;
}

}  // namespace
