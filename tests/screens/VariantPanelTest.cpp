// The variant panel in the authored home scene: cells and their buttons follow the saved progress,
// previews show in the house and go when the panel closes, a purchase is one charge, one record, one
// room point and one save, and the panel holds the back key exactly while it is open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

#include "VariantPanelFixture.h"
#include "foundation/CheatMenu.h"
#include "home/HouseRoomsHandler.h"
#include "platform/Log.h"
#include "platform/input/ScriptedTarget.h"
#include "platform/sdk/SdkStandIn.h"
#include "screens/HomeBonusMoney.h"
#include "screens/SkinAdsButton.h"
#include "services/BackButtonStack.h"
#include "support/InterfaceTestKit.h"
#include "ui/UIAlert.h"

using namespace engine;
using testing_support::VariantPanelFixture;

namespace {

constexpr HousePartSetType kFloor = HousePartSetType::LivingRoom_Floor;
const std::string kFloor1 = "livingroom_floor_1";  // 90 bucks
const std::string kFloor2 = "livingroom_floor_2";  // 130 bucks
const std::string kFloor3 = "livingroom_floor_3";  // 170 bucks, or one advertisement

// Long enough for a set of three to have shown, close button included.
constexpr float kShown = 1.6f;

TEST(SkinElementButtonKind, FollowsTheStateAndTheCurrency) {
    using S = SkinElementState;
    using K = SkinButtonType;
    using C = CurrencyType;
    const std::vector<std::tuple<S, C, K>> cases = {
        {S::Locked, C::Bucks, K::Bucks},      {S::Locked, C::Ads, K::Ads},
        {S::Locked, C::Gems, K::None},        {S::Locked, C::None, K::None},
        {S::Preview, C::Bucks, K::Bucks},     {S::Preview, C::Ads, K::Ads},
        {S::Preview, C::Gems, K::None},       {S::Unlocked, C::Bucks, K::Select},
        {S::Unlocked, C::Ads, K::Select},     {S::Unlocked, C::Free, K::Select},
        {S::Selected, C::Bucks, K::Selected}, {S::Selected, C::Free, K::Selected},
        {S::None, C::Bucks, K::None},
    };
    for (const auto& [state, currency, kind] : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(state)) + " " +
                     std::to_string(static_cast<int>(currency)));
        EXPECT_EQ(SkinElement::GetSkinButtonType(state, currency), kind);
    }
}

class VariantPanelTest : public VariantPanelFixture {};

// Each cell starts in the state the saved progress gives it, with the button of that state.
TEST_F(VariantPanelTest, CellsStartInTheSavedStateWithTheMatchingButton) {
    struct Case {
        const char* what;
        std::vector<std::string> paid;
        std::string selected;
        bool unlockAll;
        std::vector<SkinElementState> states;
        std::vector<SkinButtonType> kinds;
    };
    using S = SkinElementState;
    using K = SkinButtonType;
    const std::vector<Case> cases = {
        {"nothing owned", {}, "", false, {S::Locked, S::Locked, S::Locked}, {K::Bucks, K::Bucks, K::Ads}},
        {"one paid, one selected",
         {kFloor1, kFloor2},
         kFloor2,
         false,
         {S::Unlocked, S::Selected, S::Locked},
         {K::Select, K::Selected, K::Ads}},
        {"cheat unlock-all",
         {},
         "",
         true,
         {S::Unlocked, S::Unlocked, S::Unlocked},
         {K::Select, K::Select, K::Select}},
    };
    LoadHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameStatistics& statistics = Reloaded();
        for (const std::string& id : c.paid) statistics.ProductWasPaid(id, "home", std::nullopt, false);
        if (!c.selected.empty()) statistics.ProductWasSelected(c.selected);
        CheatMenu::UnlockAllContent = c.unlockAll;
        Open(kFloor);
        ASSERT_EQ(panel->SkinElements().size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            SkinElement* cell = panel->SkinElements()[i].get();
            EXPECT_EQ(cell->State(), c.states[i]) << i;
            EXPECT_EQ(cell->CurrentButtonType(), c.kinds[i]) << i;
            EXPECT_EQ(Buttons(cell).size(), 1u) << i;
        }
        EXPECT_EQ(panel->LockedElements().size(),
                  static_cast<std::size_t>(std::count(c.states.begin(), c.states.end(), S::Locked)));
        EXPECT_EQ(panel->SelectedSkinElement() != nullptr, !c.selected.empty());
        host->Close();
        Seconds(0.6f);
        CheatMenu::UnlockAllContent = false;
    }
}

// The cells, the offer and the close button come in one after another; the close button can be
// pressed only once it has come.
TEST_F(VariantPanelTest, TheShowBringsInTheCellsThenTheCloseButton) {
    LoadHome();
    Open(kFloor);
    for (const auto& cell : panel->SkinElements()) EXPECT_EQ(cell->transform()->localScale().x, 0);
    EXPECT_FALSE(panel->CloseButton()->enabled());
    Seconds(0.7f);
    for (const auto& cell : panel->SkinElements()) EXPECT_NEAR(cell->transform()->localScale().x, 1, 0.01f);
    EXPECT_FALSE(panel->CloseButton()->enabled());
    Seconds(kShown - 0.7f);
    EXPECT_TRUE(panel->CloseButton()->enabled());
    EXPECT_NEAR(panel->CloseButton()->transform()->localScale().x, 1, 0.01f);
    EXPECT_EQ(panel->_bonusMoneyBase->localScale().x, 0) << "no first purchase yet";
}

// Preview, restore on close, and buying the previewed cell.
TEST_F(VariantPanelTest, APreviewShowsInTheHouseUntilClosedAndBuyingItEndsSelected) {
    PayAndSelect(kFloor1);
    GameStatistics::Instance().SetBucks(500, std::nullopt);
    LoadHome();
    Open(kFloor);
    Seconds(kShown);
    ASSERT_TRUE(Shown(kFloor1));

    Tap(Cell(kFloor2));
    Seconds(0.5f);
    EXPECT_EQ(Cell(kFloor2)->State(), SkinElementState::Preview);
    EXPECT_EQ(Cell(kFloor2)->CurrentButtonType(), SkinButtonType::Bucks) << "the price button stays";
    EXPECT_EQ(Cell(kFloor1)->State(), SkinElementState::Unlocked);
    EXPECT_EQ(Cell(kFloor1)->CurrentButtonType(), SkinButtonType::Select);
    EXPECT_EQ(Buttons(Cell(kFloor1)).size(), 1u);
    EXPECT_TRUE(Shown(kFloor2));
    EXPECT_FALSE(Shown(kFloor1));
    // A second tap on the previewed cell changes nothing.
    Tap(Cell(kFloor2));
    EXPECT_EQ(Cell(kFloor2)->State(), SkinElementState::Preview);

    // Closed without buying: the house shows the saved selection again; nothing was bought.
    host->Close();
    Seconds(0.6f);
    EXPECT_EQ(host->hidden, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(kFloor1));
    EXPECT_FALSE(Shown(kFloor2));
    EXPECT_TRUE(GameStatistics::Instance().IsProductSelected(kFloor1));
    EXPECT_EQ(GameStatistics::Instance().Bucks(), 500);

    // Open again, preview and buy: the cell ends Selected with the one Selected button.
    auto product = Open(kFloor);
    Seconds(kShown);
    Tap(Cell(kFloor2));
    Press(Cell(kFloor2));
    EXPECT_EQ(host->purchases, 1);
    EXPECT_TRUE(product->IsAnyNewProductOfSetWasPurchase());
    Seconds(0.6f);
    EXPECT_EQ(Cell(kFloor2)->State(), SkinElementState::Selected);
    EXPECT_EQ(Cell(kFloor2)->CurrentButtonType(), SkinButtonType::Selected);
    ASSERT_EQ(Buttons(Cell(kFloor2)).size(), 1u);
    EXPECT_TRUE(Shown(kFloor2));
    GameStatistics& saved = Reloaded();
    EXPECT_EQ(saved.Bucks(), 370);
    EXPECT_TRUE(saved.IsProductSelected(kFloor2));
    EXPECT_TRUE(saved.IsProductPaid(kFloor2));
}

// A set whose free variant was selected has had its point: buying another variant earns none. The
// free variant stays owned when another cell takes the selection.
class FirstPurchaseTest : public VariantPanelFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FirstPurchaseTest, OnlyTheFirstPurchaseInASetEarnsARoomPoint) {
    const bool freeSelected = GetParam();
    UseSettings({Currency(kFloor1, 90, "Free")});
    GameStatistics::Instance().SetBucks(500, std::nullopt);
    if (freeSelected) GameStatistics::Instance().ProductWasSelected(kFloor1);
    LoadHome();
    Open(kFloor);
    EXPECT_EQ(Cell(kFloor1)->State(), freeSelected ? SkinElementState::Selected : SkinElementState::Unlocked);
    Seconds(kShown);
    const int points = HomeHandler::Instance()->HouseRoomsHandler().PointsToUnlockRooms();
    Press(Cell(kFloor2));
    EXPECT_EQ(HomeHandler::Instance()->HouseRoomsHandler().PointsToUnlockRooms(),
              points + (freeSelected ? 0 : 1));
    Seconds(0.6f);

    Open(kFloor);
    Seconds(kShown);
    Tap(Cell(kFloor1));
    Seconds(0.5f);
    EXPECT_EQ(Cell(kFloor1)->State(), SkinElementState::Selected);
    EXPECT_TRUE(Reloaded().IsProductSelected(kFloor1)) << "choosing an owned variant is saved";
    Tap(Cell(kFloor3));
    Seconds(0.5f);
    EXPECT_EQ(Cell(kFloor1)->State(), SkinElementState::Unlocked);
    EXPECT_EQ(Cell(kFloor1)->CurrentButtonType(), SkinButtonType::Select);
}

INSTANTIATE_TEST_SUITE_P(FreeVariant, FirstPurchaseTest, ::testing::Bool());

// Two presses on a price before anything has moved: one charge, one record, one point, one event.
TEST_F(VariantPanelTest, ADoubleTapOnAPriceChargesOnce) {
    GameStatistics::Instance().SetBucks(300, std::nullopt);
    LoadHome();
    Open(kFloor);
    Seconds(kShown);
    const int points = HomeHandler::Instance()->HouseRoomsHandler().PointsToUnlockRooms();
    SkinElement* cell = Cell(kFloor1);
    Press(cell);
    Press(cell);
    Tap(cell);
    Seconds(0.1f);
    if (cell->SkinButton()) Press(cell);
    EXPECT_EQ(GameStatistics::Instance().Bucks(), 210);
    EXPECT_EQ(host->purchases, 1);
    EXPECT_EQ(HomeHandler::Instance()->HouseRoomsHandler().PointsToUnlockRooms(), points + 1);
    // Recorded, selected and saved in the press itself, before any animation.
    GameStatistics& saved = Reloaded();
    EXPECT_EQ(saved.Bucks(), 210);
    EXPECT_TRUE(saved.IsProductSelected(kFloor1));
    EXPECT_TRUE(saved.HomeFirstProductWasBought());
    EXPECT_TRUE(panel->BonusMoneyButtonEnabled());
}

TEST_F(VariantPanelTest, APriceAboveTheBalanceChargesNothingAndSaysSo) {
    GameStatistics::Instance().SetBucks(100, std::nullopt);
    LoadHome();
    Open(kFloor);
    Seconds(kShown);
    Press(Cell(kFloor2));
    ASSERT_NE(UIAlert::ActiveAlert(), nullptr);
    EXPECT_EQ(UIAlert::ActiveAlert()->_textView->text(), "Sorry, you don't have enough money.");
    Seconds(0.1f);
    EXPECT_GT(panel->_bounceBonusMoney->localScale().x, 1.01f) << "the offer bounces, even while hidden";
    EXPECT_EQ(GameStatistics::Instance().Bucks(), 100);
    EXPECT_EQ(Cell(kFloor2)->State(), SkinElementState::Locked);
    EXPECT_EQ(host->purchases, 0);
    // The cell can still be bought once the money is there.
    GameStatistics::Instance().SetBucks(130, std::nullopt);
    Press(Cell(kFloor2));
    EXPECT_EQ(host->purchases, 1);
}

// A watched advertisement buys the variant, reported as paid by an advertisement and saved at once.
TEST_F(VariantPanelTest, AnAdvertisementPurchaseIsReportedAsAdsAndSurvivesAReload) {
    StartSdk();
    SdkStandIn::SetAdPlacement(SkinAdsButton::Placement, AdPlacementOverride{true, AdOutcome::Completed});
    LoadHome();
    Open(kFloor);
    Seconds(kShown);
    SkinElement* cell = Cell(kFloor3);
    ASSERT_EQ(cell->CurrentButtonType(), SkinButtonType::Ads);
    auto* ads = dynamic_cast<SkinAdsButton*>(cell->SkinButton());
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->IsAdsAvailable());
    EXPECT_TRUE(ads->_buttonIcon->gameObject()->activeSelf());
    SdkStandIn::ClearTrackedCalls();
    Press(cell);
    Press(cell);
    for (int i = 0; i < 120 && host->purchases == 0; ++i) Seconds(kFrame);
    EXPECT_EQ(host->purchases, 1);
    int items = 0;
    for (const TrackedCall& call : SdkStandIn::TrackedCalls()) {
        if (call.event != "item") continue;
        ++items;
        ASSERT_GE(call.args.size(), 2u);
        EXPECT_EQ(call.args[1], TrackedCall::Argument(static_cast<int>(ZeloKitItemSource::Ads)));
    }
    EXPECT_EQ(items, 1);
    GameStatistics& saved = Reloaded();
    EXPECT_TRUE(saved.IsProductPaid(kFloor3));
    EXPECT_TRUE(saved.IsProductSelected(kFloor3));
}

TEST_F(VariantPanelTest, NoVideoOrAnUnfinishedOneBuysNothing) {
    StartSdk();
    SdkStandIn::SetAdPlacement(SkinAdsButton::Placement, AdPlacementOverride{false, std::nullopt});
    LoadHome();
    Open(kFloor);
    Seconds(kShown);
    auto* ads = dynamic_cast<SkinAdsButton*>(Cell(kFloor3)->SkinButton());
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->_loadingIcon->Visible());
    Press(Cell(kFloor3));
    ASSERT_NE(UIAlert::ActiveAlert(), nullptr);
    EXPECT_EQ(UIAlert::ActiveAlert()->_textView->text(), "Video is not yet available. Try again later...");
    EXPECT_FALSE(SdkStandIn::IsShowingAd());
    // Within a second of a video becoming ready the button shows it.
    SdkStandIn::SetAdPlacement(SkinAdsButton::Placement, AdPlacementOverride{true, AdOutcome::Failed});
    Seconds(1.1f);
    EXPECT_TRUE(ads->_buttonIcon->gameObject()->activeSelf());
    // A video closed before its end buys nothing; the button can be pressed again.
    Press(Cell(kFloor3));
    Seconds(1.0f);
    EXPECT_FALSE(SdkStandIn::IsShowingAd());
    EXPECT_EQ(host->purchases, 0);
    EXPECT_EQ(Cell(kFloor3)->State(), SkinElementState::Locked);
    EXPECT_FALSE(GameStatistics::Instance().IsProductPaid(kFloor3));
    SdkStandIn::SetAdPlacement(SkinAdsButton::Placement, AdPlacementOverride{true, AdOutcome::Completed});
    Press(Cell(kFloor3));
    Seconds(1.0f);
    EXPECT_EQ(host->purchases, 1);
}

// The bonus offer shows only when a first product was bought, videos do not buy variants, and the
// player is short of some variant of the set.
struct BonusCase {
    const char* what;
    bool firstProductBought;
    bool thirdHomeItemForAds;
    int bucks;
    bool shown;
};

class BonusOfferTest : public VariantPanelFixture, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusOfferTest, ShowsOnlyWhenShortOnceBoughtBeforeAndVideosBuyNoVariants) {
    const BonusCase& c = GetParam();
    StartSdk(std::string(R"({"game_settings":{"ThirdHomeItemForAds":)") +
             (c.thirdHomeItemForAds ? "1" : "0") + "}}");
    SdkStandIn::SetAdPlacement(HomeBonusMoney::Placement, AdPlacementOverride{true, AdOutcome::Completed});
    GameStatistics::Instance().SetHomeFirstProductWasBought(c.firstProductBought);
    GameStatistics::Instance().SetBucks(c.bucks, std::nullopt);
    LoadHome();
    Open(kFloor);
    EXPECT_EQ(panel->NeedShowBonusCash(), c.shown);
    Seconds(kShown + 0.3f);
    EXPECT_NEAR(panel->_bonusMoneyBase->localScale().x, c.shown ? 1 : 0, 0.01f);
    EXPECT_EQ(panel->_bonusMoneyButton->enabled(), c.shown);
    if (!c.shown) return;
    // A watched video pays the bonus, saved at once; the offer stays.
    const int bonus =
        GameSettings::Instance().MetaBonusMoney(GameStatistics::Instance().GetCurrentLevel().Level());
    ASSERT_GT(bonus, 0);
    EXPECT_EQ(panel->_bonuMoneyValueText->text(), "+" + std::to_string(bonus));
    panel->_bonusMoneyButton->AdImpressionComplete.Raise(panel->_bonusMoneyButton.get(), true);
    EXPECT_EQ(Reloaded().Bucks(), c.bucks + bonus);
    EXPECT_NEAR(panel->_bonusMoneyBase->localScale().x, 1, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BonusOfferTest,
    ::testing::Values(BonusCase{"short, bought before, videos off", true, false, 100, true},
                      BonusCase{"never bought", false, false, 100, false},
                      BonusCase{"videos buy variants", true, true, 100, false},
                      BonusCase{"rich enough for every variant", true, false, 1000, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

// The back key closes the panel while it is still coming in, and an opening leaves exactly one entry
// on the stack however often it is initialised.
TEST_F(VariantPanelTest, TheBackKeyClosesThePanelDuringTheShowAndLeavesNoStaleEntry) {
    LoadHome();
    const int before = BackButtonStack::Instance().Count();
    Open(kFloor);
    Open(kFloor);  // a set offered by two home buttons at once
    EXPECT_EQ(BackButtonStack::Instance().Count(), before + 1);
    Seconds(0.2f);
    ASSERT_FALSE(panel->CloseButton()->enabled());
    BackButtonStack::Instance().PropagateBackButtonPressed();
    EXPECT_EQ(host->closes, 1);
    Seconds(0.6f);
    EXPECT_EQ(host->hidden, 1);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(BackButtonStack::Instance().Count(), before);
    // With the panel gone the back key reaches whatever was below it.
    BackButtonStack::Instance().PropagateBackButtonPressed();
    EXPECT_EQ(host->closes, 1);
}

TEST_F(VariantPanelTest, ASetWithoutVariantsShowsOnlyTheCloseButtonAndHidesAtOnce) {
    LoadHome();
    Open(HousePartSetType::None);
    EXPECT_TRUE(panel->SkinElements().empty());
    Seconds(1.0f);
    EXPECT_TRUE(panel->CloseButton()->enabled());
    bool hidden = false;
    panel->Hide([&hidden] { hidden = true; });
    EXPECT_TRUE(hidden);
}

// A variant priced in gems has no button: it can be looked at, not bought here.
TEST_F(VariantPanelTest, AVariantPricedInGemsShowsNoButtonAndCanBePreviewed) {
    UseSettings({Currency(kFloor2, 130, "Gems")});
    LoadHome();
    LogCapture log;
    Open(kFloor);
    SkinElement* cell = Cell(kFloor2);
    EXPECT_EQ(cell->State(), SkinElementState::Locked);
    EXPECT_EQ(cell->CurrentButtonType(), SkinButtonType::None);
    EXPECT_TRUE(Buttons(cell).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    Seconds(kShown);
    Tap(cell);
    Seconds(0.5f);
    EXPECT_EQ(cell->State(), SkinElementState::Preview);
    EXPECT_TRUE(Shown(kFloor2));
    EXPECT_TRUE(Buttons(cell).empty());
}

// The panel as authored, in the authored house: a first floor bought with the money at hand.
TEST_F(VariantPanelTest, TheAuthoredPanelBuysTheFirstLivingRoomFloor) {
    GameStatistics::Instance().SetBucks(300, std::nullopt);
    LoadHome();
    Seconds(0.5f);
    const int puffsBefore = Puffs();
    HouseRoomsHandler& rooms = HomeHandler::Instance()->HouseRoomsHandler();
    const int points = rooms.PointsToUnlockRooms();
    ASSERT_FALSE(Shown(kFloor1));
    Open(kFloor);
    Seconds(kShown);
    // A finger on the price, where the player sees it.
    const auto price = ScriptedTarget::TapPoint(*Cell(kFloor1)->SkinButton()->Button()->gameObject());
    ASSERT_TRUE(price.has_value()) << "the price button is on top and pressable";
    testing_support::Tap(game, *price);
    Seconds(1.0f);
    EXPECT_EQ(host->purchases, 1);
    EXPECT_EQ(host->hidden, 1) << "a purchase closes the panel";
    EXPECT_TRUE(Shown(kFloor1));
    EXPECT_EQ(Puffs() - puffsBefore, 1);
    EXPECT_EQ(rooms.PointsToUnlockRooms(), points + 1);
    EXPECT_EQ(Reloaded().Bucks(), 210);
}

}  // namespace
