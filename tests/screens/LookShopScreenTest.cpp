/*
 * Opens the look shop and drives it by taps, keys and direct calls, comparing its cells, badges
 * and dressed character with the saved progress. Tests set up progress before opening, because the
 * shop builds its cells from it at that time. Some close the shop and reset the data manager
 * afterwards, so that what they read next comes from the save and not from memory. The tab shown
 * last is static and outlives the screen, so the fixture clears it around each test. The sorting
 * rule is tested apart, without a screen.
 */
#include "screens/LookShopScreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/GameDataManager.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "platform/input/Keyboard.h"
#include "platform/input/ScriptedTarget.h"
#include "platform/json/Json.h"
#include "platform/sdk/SdkStandIn.h"
#include "ui/AuthoredScreenTest.h"

using engine::Ref;

namespace {

class LookShopScreenTest : public AuthoredScreenTest {
protected:
    LookShopScreenTest() {
        StartSdk();
        // A tab left over from another test would decide which one opens first, so each test
        // starts with none remembered.
        LookShopScreen::lastActiveType = LookType::None;
        // Closing is reported twice, through the callback given to Show and through this static
        // event. They are counted apart, so a close that misses one or repeats it is noticed.
        _closedHeard = LookShopScreen::LookShopWasClosed.Subscribe([this] { ++closedHeard; });
    }
    ~LookShopScreenTest() override { LookShopScreen::lastActiveType = LookType::None; }

    // The screen does not appear at once, so this waits up to ten frames for it and then two more.
    // It returns null if the screen never came, which callers check before using it.
    LookShopScreen* Open() {
        LookShopScreen::Show(nullptr, [this](std::nullptr_t) { ++closed; });
        for (int i = 0; i < 10 && !UIScreenLayout::FindScreen<LookShopScreen>(); ++i) Frames(1);
        Frames(2);
        return UIScreenLayout::FindScreen<LookShopScreen>();
    }
    void Frames(int count) { testing_support::Frames(game, count); }
    // Taps at a point where the object can really be hit, so a covered or unreachable button fails
    // the test where raising its click event would pass.
    void Tap(const engine::GameObject& object) {
        std::optional<engine::Vector2> at = engine::ScriptedTarget::TapPoint(object);
        ASSERT_TRUE(at) << object.name() << " cannot be tapped";
        testing_support::Tap(game, *at);
    }
    static GameStatistics& Progress() { return GameStatistics::Instance(); }
    // Searches only the tab now shown, so a suit can be found only after switching to suits. An id
    // without a cell gives null.
    static CollectionButton* Cell(LookShopScreen* screen, const std::string& id) {
        for (const Ref<CollectionButton>& cell : screen->CurrentCoolectionItems())
            if (cell && cell->ID == id) return cell.get();
        return nullptr;
    }
    static std::vector<std::string> Ids(LookShopScreen* screen) {
        std::vector<std::string> ids;
        for (const Ref<CollectionButton>& cell : screen->CurrentCoolectionItems()) ids.push_back(cell->ID);
        return ids;
    }
    // Looks at the character's model and not at the saved choice, so it proves that the look was
    // really put on. A part missing from the model counts as not worn.
    static bool Wears(LookShopScreen* screen, const std::string& part) {
        engine::Transform* model = screen->uiChracter->transform()->Find(part);
        return model && model->gameObject()->activeSelf();
    }

    int closed = 0;
    int closedHeard = 0;

private:
    engine::Subscription _closedHeard;
};

TEST_F(LookShopScreenTest, TheFirstOpeningShowsHatsAndLaterOnesTheTabShownLast) {
    LookShopScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Type(), LookType::Hats);
    EXPECT_TRUE(screen->_hatsScrollView->gameObject()->activeSelf());
    EXPECT_FALSE(screen->_suitsScrollView->gameObject()->activeSelf());
    EXPECT_EQ(screen->_hatsBtn->_back->sprite()->name, "look_tab_selected");
    EXPECT_EQ(screen->_suitsBtn->_back->sprite()->name, "look_tab");
    // Every hat in the settings gets a cell, whether it is owned or not.
    EXPECT_EQ(Ids(screen).size(), GameSettings::Instance().CharacterClothesSettingsList().Hats().size());

    Tap(*screen->_suitsBtn->Button()->gameObject());
    EXPECT_EQ(screen->Type(), LookType::Suits);
    EXPECT_FALSE(screen->_hatsScrollView->gameObject()->activeSelf());
    EXPECT_TRUE(screen->_suitsScrollView->gameObject()->activeSelf());
    EXPECT_EQ(screen->_hatsBtn->_back->sprite()->name, "look_tab");
    // No suit was chosen in this test, so the default one is the selected cell.
    EXPECT_EQ(screen->CurrentClothSelected()->ID, "suit_default");

    Tap(*screen->_backButton->gameObject());
    Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closedHeard, 1);
    EXPECT_EQ(UIScreenLayout::FindScreen<LookShopScreen>(), nullptr);

    screen = Open();
    ASSERT_NE(screen, nullptr);
    // This is a new screen, and it opens on suits because the static type survived the closing of
    // the first.
    EXPECT_EQ(screen->Type(), LookType::Suits);
    // The back key closes it too, once however often it is pressed.
    engine::Keyboard::InjectPress(engine::KeyCode::Escape);
    // One frame puts the second press into the time when the shop is already closing. The totals
    // then go from 1 to 2 and not to 3.
    Frames(1);
    engine::Keyboard::InjectPress(engine::KeyCode::Escape);
    Frames(3);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(closedHeard, 2);
}

TEST_F(LookShopScreenTest, EachTabsBadgeCountsItsNewLooksUntilTheNextSwitch) {
    Progress().UnlockProduct("hat_chef");
    Progress().UnlockProduct("hat_crown");
    Progress().UnlockProduct("suit_chef");
    LookShopScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_hatsBtn->Badge()->Counter(), 2) << "the shown tab keeps its count";
    EXPECT_EQ(screen->_suitsBtn->Badge()->Counter(), 1);
    // The saved list of new hats is emptied as soon as their tab is shown, while the badge keeps
    // its 2 until the player leaves the tab.
    EXPECT_TRUE(Progress().NewUnlockHatProducts().empty());

    // Switching clears the badge of the tab being left and empties the saved list of the tab being
    // entered.
    screen->SetType(LookType::Suits);
    EXPECT_EQ(screen->_hatsBtn->Badge()->Counter(), 0);
    EXPECT_EQ(screen->_suitsBtn->Badge()->Counter(), 1);
    EXPECT_TRUE(Progress().NewUnlockSuitProducts().empty());
    screen->SetType(LookType::Hats);
    EXPECT_EQ(screen->_suitsBtn->Badge()->Counter(), 0);

    // Cleared for good: the shop saves as it closes.
    screen->Close();
    Frames(3);
    // Drops the progress held in memory, so the checks below read what the shop saved.
    GameDataManager::ResetInstance();
    EXPECT_TRUE(Progress().NewUnlockHatProducts().empty());
    EXPECT_TRUE(Progress().NewUnlockSuitProducts().empty());
    // Only the mark for being new is gone; the hat itself stays unlocked.
    EXPECT_TRUE(Progress().IsProductUnlocked("hat_crown"));
}

TEST(LookShopSortTest, DefaultThenOwnedThenWonThenTheRest) {
    std::vector<CharacterLookItemSettings> items(5);
    // The pieces join into one small object for each item, such as {"_id": "X1"} for i = 0, giving
    // X1 to X5 in order.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(engine::json::Read(R"({"_id": "X)" + std::to_string(i + 1) + R"("})", items[i]));
    auto order = [&](const std::vector<std::string>& paid, const std::vector<std::string>& unlocked) {
        std::vector<std::string> ids;
        for (const CharacterLookItemSettings* item :
             LookShopScreen::SortedLookItemSettings(items, paid, unlocked))
            ids.push_back(item->ID());
        return ids;
    };
    // X1 leads as the first of the list, X4 and X2 follow in the order they were paid, then the
    // unlocked X3, and X5 is left for the end.
    EXPECT_EQ(order({"X4", "X2"}, {"X3"}), (std::vector<std::string>{"X1", "X4", "X2", "X3", "X5"}));
    // The default stays first, ids of other kinds or unknown ones are passed over, none comes twice.
    EXPECT_EQ(order({"X1", "hat_chef", "X5", "X5"}, {"X5", "X2", "suit_chef"}),
              (std::vector<std::string>{"X1", "X5", "X2", "X3", "X4"}));
    // The ids only order the given items and never add any, so an empty list stays empty.
    EXPECT_TRUE(LookShopScreen::SortedLookItemSettings({}, {"X1"}, {"X2"}).empty());
}

TEST_F(LookShopScreenTest, AWonSuitBoughtThroughTheChestIsWornAtOnce) {
    Progress().UnlockProduct("suit_chef");
    LookShopScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->SetType(LookType::Suits);
    CollectionButton* won = Cell(screen, "suit_chef");
    CollectionButton* worn = Cell(screen, "suit_default");
    ASSERT_TRUE(won && worn);
    // Only the default suit is owned, so it takes index 0 and the won suit index 1.
    EXPECT_EQ(Ids(screen).at(1), "suit_chef") << "won looks come right after the owned ones";
    EXPECT_EQ(won->State(), CollectionButtonState::unlocked);
    EXPECT_TRUE(won->_chestsCollectionItem->gameObject()->activeSelf());
    EXPECT_TRUE(won->_priceButton->_btnRoot->activeSelf());
    EXPECT_EQ(won->_priceButton->_text->text(), "FREE");
    // A look that is neither won nor owned offers no price button.
    EXPECT_FALSE(Cell(screen, "suit_tuxedo")->_priceButton->_btnRoot->activeSelf());
    EXPECT_TRUE(Wears(screen, "Model/Suits/suit_default"));

    Tap(*won->_priceButton->Button()->gameObject());
    // The free look is paid for by watching an ad, so the ad's own frames have to pass, and two
    // more for its result to arrive.
    Frames(engine::AdPlacements::DefaultShowFrames + 2);
    // The purchase is recorded before the chest is opened, so for a while the progress says paid
    // while the cell still shows unlocked.
    EXPECT_TRUE(Progress().IsProductPaid("suit_chef"));
    EXPECT_EQ(won->State(), CollectionButtonState::unlocked) << "the chest opens first";
    // Waits for the chest to finish and go, for at most 240 frames, so a chest that stays fails
    // the next check instead of hanging the test.
    for (int i = 0; i < 240 && won->_chestsCollectionItem->gameObject()->activeSelf(); ++i) Frames(1);
    EXPECT_FALSE(won->_chestsCollectionItem->gameObject()->activeSelf());
    EXPECT_EQ(won->State(), CollectionButtonState::selected);
    // The suit taken off stays owned, so its cell falls back to paid.
    EXPECT_EQ(worn->State(), CollectionButtonState::paid);
    EXPECT_EQ(screen->CurrentClothSelected(), won);
    EXPECT_NE(won->Item3D(), nullptr);
    EXPECT_FALSE(won->_priceButton->_btnRoot->activeSelf());
    EXPECT_EQ(Progress().CurrentLookSuit(), "suit_chef");
    EXPECT_TRUE(Wears(screen, "Model/Suits/suit_chef"));
    EXPECT_FALSE(Wears(screen, "Model/Suits/suit_default"));

    screen->Close();
    Frames(3);
    // After the reset both the worn suit and its purchase must come back from the save.
    GameDataManager::ResetInstance();
    EXPECT_EQ(Progress().CurrentLookSuit(), "suit_chef");
    EXPECT_TRUE(Progress().IsProductPaid("suit_chef"));
}

TEST_F(LookShopScreenTest, TappingAnOwnedLookWearsItAndTheWornOneAgainDoesNothing) {
    Progress().ProductWasPaid("hat_cowboy", "cloth", std::nullopt, true);
    LookShopScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    CollectionButton* cowboy = Cell(screen, "hat_cowboy");
    CollectionButton* plain = Cell(screen, "hat_default");
    ASSERT_TRUE(cowboy && plain);
    EXPECT_EQ(cowboy->State(), CollectionButtonState::paid);
    EXPECT_EQ(Cell(screen, "hat_crown")->State(), CollectionButtonState::locked);
    // A locked look cannot even be pressed, so it never gets as far as being chosen.
    EXPECT_FALSE(Cell(screen, "hat_crown")->_button->interactable());

    Tap(*cowboy->_button->gameObject());
    EXPECT_EQ(cowboy->State(), CollectionButtonState::selected);
    EXPECT_EQ(plain->State(), CollectionButtonState::paid);
    EXPECT_EQ(Progress().CurrentLookHat(), "hat_cowboy");
    EXPECT_TRUE(Wears(screen, "Model/Head/Hats/hat_cowboy"));

    Tap(*cowboy->_button->gameObject());
    // The same choice is repeated by a direct call as well as by a tap, so the screen's own
    // handling is covered whatever the button does. Neither may take the hat off or mark it as
    // merely paid.
    screen->OnClickShopItem(cowboy, "hat_cowboy");
    EXPECT_EQ(cowboy->State(), CollectionButtonState::selected);
    EXPECT_EQ(plain->State(), CollectionButtonState::paid);
    EXPECT_EQ(screen->CurrentClothSelected(), cowboy);
    EXPECT_EQ(Progress().CurrentLookHat(), "hat_cowboy");
}

// The grid is scrolled so that one cell stays visible before the worn look: index 3 moves the
// content left by 3 - 1 = 2 cells. Indices 0 and 1 need no scrolling and stay at 0.
TEST_F(LookShopScreenTest, TheGridStartsAtItsBeginningForAWornLookAtIndexZeroOrOne) {
    // The default hat stands at index 0 and these follow in the order they are paid, which puts
    // hat_cowboy at index 3.
    const std::vector<std::string> owned{"hat_cap_red", "hat_beanie", "hat_cowboy"};
    for (const std::string& id : owned) Progress().ProductWasPaid(id, "cloth", std::nullopt, true);
    struct Case {
        const char* worn;
        int index;
    };
    for (Case c : {Case{"hat_default", 0}, Case{"hat_cap_red", 1}, Case{"hat_cowboy", 3}}) {
        SCOPED_TRACE(c.worn);
        // The worn hat is set before opening, as the starting scroll position is worked out from
        // it then.
        Progress().SetCurrentLookHat(c.worn);
        LookShopScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->CurrentClothSelected()->Index, c.index);
        float cell = screen->_hatsScrollContentGrid->cellSize.x;
        EXPECT_FLOAT_EQ(screen->_hatsScrollView->content()->anchoredPosition().x,
                        c.index <= 1 ? 0.0f : -cell * static_cast<float>(c.index - 1));
        // Each case needs a fresh opening, so the shop is closed and given frames to go before the
        // next one.
        screen->Close();
        Frames(3);
    }
}

}  // namespace
