// The product-set buttons of a home visit: which sets of a room get a button and which pair is
// offered, how buttons show and hide with the hero's room and the switcher, and where a tap leads.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/GameSettingsSupport.h"
#include "home/HomeSceneFixture.h"
#include "home/HouseRoom.h"
#include "home/IPaidProduct.h"
#include "home/ProductSetSelectButton.h"
#include "home/ProductSetSelectButtonFactory.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "screens/ProductSetButtonsLayout.h"

using namespace engine;
using Set = HousePartSetType;

namespace {

// A..E of the living room, all sold from the start.
constexpr Set A = Set::LivingRoom_Floor;
constexpr Set B = Set::LivingRoom_Wall;
constexpr Set C = Set::LivingRoom_Couch;
constexpr Set D = Set::LivingRoom_Carpet;
constexpr Set E = Set::LivingRoom_Chair;
// A kitchen set: its room is locked at the start.
constexpr Set Locked = Set::Kitchen_Floor;

// Builds one room's entry for the settings JSON. Two sets give a "_paidProducts" array of two
// quoted names, and an empty vector gives an empty array. EnumToName's result is dereferenced
// unchecked, so the room and every set passed in must have a registered name.
std::string Order(RoomType room, const std::vector<Set>& sets) {
    std::string entry = R"({"_type": ")" + std::string(*json::EnumToName(room)) + R"(", "_paidProducts": [)";
    for (std::size_t i = 0; i < sets.size(); ++i) {
        // The comma goes in front of each name but the first, so the array has no trailing comma.
        entry += (i ? ", \"" : "\"") + std::string(*json::EnumToName(sets[i])) + "\"";
    }
    return entry + "]}";
}

// The authored settings with the two per-room lists replaced.
GameSettings SettingsWith(const std::string& paidOrder, const std::string& metaProducts) {
    // The JSON is applied on top of a copy of the authored settings, so values besides the two
    // lists stay as authored. An empty string for either argument leaves that list empty.
    GameSettings settings = AuthoredSettings();
    std::string error;
    // EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns one. A parse error is therefore reported but the test goes on.
    EXPECT_TRUE(json::Populate(
        R"({"_roomPaidProductsOrder": [)" + paidOrder + R"(], "_roomMetaProducts": [)" + metaProducts + "]}",
        settings, json::Scope::Override, &error))
        << error;
    return settings;
}

// Tests call Start first: until then the layout, the factory and the settings are null. After that
// they buy sets, let the layout create buttons and enter rooms through the home's room handler,
// then read the result back as plain lists of set types.
class ProductSetButtonsTest : public testing_support::HomeSceneFixture {
protected:
    void Start(const std::string& paidOrder, const std::string& metaProducts = "") {
        // The settings are put in place before the home is made and are held by the fixture, since
        // Buy reads GameSettings::Instance() at any later point of the test.
        settings = std::make_unique<SettingsInstance>(SettingsWith(paidOrder, metaProducts));
        MakeHome();
        GameObject* buttonTemplate = game->BuildPrefab([] {
            GameObject* object = GameObject::Create("ProductSetSelectButton");
            auto* button = object->AddComponent<ProductSetSelectButton>();
            // The tap tests raise onClick on this inner button, so the template has to carry one.
            button->_button = GameObject::Create("Button", object->transform())->AddComponent<Button>();
            return object;
        });
        factory = GameObject::Create("ProductSetSelectButtonFactory")
                      ->AddComponent<ProductSetSelectButtonFactory>();
        factory->SetTemplate(buttonTemplate->GetComponent<ProductSetSelectButton>());
        // Both hooks capture the fixture and read its fields when called. A test can therefore
        // flip storyActive after Start and the layout sees the new value, and each product the
        // layout opens is appended to opened in order.
        layout = std::make_unique<ProductSetButtonsLayout>(ProductSetButtonsLayout::Hooks{
            [this] { return storyActive; },
            [this](std::shared_ptr<IPaidProduct> product) { opened.push_back(product); }});
        // This subscription is what lets Enter reach the layout: without it RoomActivated would
        // change neither the pair nor the shown buttons.
        layout->SubscribeRoomActivation(home->HouseRoomsHandler());
    }
    void TearDown() override {
        // The layout goes first, while the home whose handler it subscribed to has not been torn
        // down yet. A test may have reset it already, and a second reset does nothing.
        layout.reset();
        settings.reset();
        HomeSceneFixture::TearDown();
    }

    // Pays for the first product of the set, which is enough for the set to count as bought. The
    // set must have at least one product, because front() of an empty list is undefined.
    static void Buy(Set set) { PayAndSelect(GameSettings::Instance().GetPaidProductSet(set).front().Id()); }

    // A null list gives an empty vector, so a room without an entry and a room with an empty list
    // look the same here; use Contains to tell them apart. A null button becomes Set::None, which
    // keeps the positions of the others.
    static std::vector<Set> Types(const ProductSetButtonsLayout::ButtonList* list) {
        std::vector<Set> types;
        if (list) {
            for (const auto& button : *list) types.push_back(button ? button->HouseType() : Set::None);
        }
        return types;
    }
    std::vector<Set> Paid(RoomType room) const {
        return Types(layout->PaidProductSetSelectionButtons().Find(room));
    }
    std::vector<Set> Meta(RoomType room) const {
        return Types(layout->MetaProductSetSelectionButtons().Find(room));
    }
    // No pair at all comes back as nullopt and is kept distinct from a pair with no buttons, which
    // would be an empty vector.
    std::optional<std::vector<Set>> Pair() const {
        const auto& pair = layout->ActiveProductSetSelectionButtons();
        if (!pair) return std::nullopt;
        return Types(&*pair);
    }
    // The sets whose buttons are shown, paid dictionary first.
    std::vector<Set> Shown() const {
        std::vector<Set> shown;
        for (const auto* dictionary :
             {&layout->PaidProductSetSelectionButtons(), &layout->MetaProductSetSelectionButtons()}) {
            for (const auto& [room, list] : *dictionary) {
                for (const auto& button : list) {
                    if (button && button->IsActive()) shown.push_back(button->HouseType());
                }
            }
        }
        return shown;
    }
    // The dictionary is a parameter because one set can have both a paid and a story button in the
    // same room. Returns null when the room or the set has no button there.
    ProductSetSelectButton* ButtonOf(const ProductSetButtonsLayout::ButtonsByRoom& dictionary, RoomType room,
                                     Set set) const {
        if (const auto* list = dictionary.Find(room)) {
            for (const auto& button : *list) {
                if (button && button->HouseType() == set) return button.get();
            }
        }
        return nullptr;
    }

    // Each call makes a new room and reports the hero in it. Keep the returned pointer to report
    // the same room as left with RoomActivated(room, false).
    HouseRoom* Enter(RoomType type) {
        HouseRoom* room = MakeRoom(type, {0, 0}, {1, 1});
        home->HouseRoomsHandler().RoomActivated(room, true);
        return room;
    }

    std::unique_ptr<SettingsInstance> settings;
    ProductSetSelectButtonFactory* factory = nullptr;
    std::unique_ptr<ProductSetButtonsLayout> layout;
    bool storyActive = false;
    std::vector<std::shared_ptr<IPaidProduct>> opened;
};

// Used for test names, which gtest limits to letters, digits and underscores. The '?' would make
// an invalid name, so paidBefore may hold only the sets A to E.
char Letter(Set set) {
    const Set order[] = {A, B, C, D, E};
    for (int i = 0; i < 5; ++i) {
        if (order[i] == set) return static_cast<char>('A' + i);
    }
    return '?';
}

// One row of the walk: the sets bought before the buttons are made, the paid buttons the room then
// has, and the pair it offers. The pair lists its unbought sets, and nullopt stands for a room
// where everything is bought.
struct WalkCase {
    std::vector<Set> paidBefore;
    std::vector<Set> buttons;
    std::optional<std::vector<Set>> pair;
};

class ProductSetButtonsWalkTest : public ProductSetButtonsTest,
                                  public testing::WithParamInterface<WalkCase> {};

// The order A to E is walked as the pairs A B, C D and E. Buttons exist for every pair up to the
// first one with an unbought set. With A, B and D bought, the first pair is done and the second
// still lacks C, so the room has buttons A to D and offers C alone.
TEST_P(ProductSetButtonsWalkTest, TheRoomOffersItsFirstPairWithAnUnboughtSetBesidesTheBoughtOnes) {
    const WalkCase& row = GetParam();
    Start(Order(RoomType::LivingRoom, {A, B, C, D, E}));
    for (Set set : row.paidBefore) Buy(set);

    layout->CreateNewAvailableProductSetSelectButtons();

    EXPECT_EQ(Paid(RoomType::LivingRoom), row.buttons);
    // The static query is asked before any room is entered, so it has to find the pair from the
    // dictionary alone. Its answer must agree with what entering the room then activates.
    EXPECT_EQ(ProductSetButtonsLayout::GetActiveProductSetSelectButton(
                  RoomType::LivingRoom, layout->PaidProductSetSelectionButtons())
                  .has_value(),
              row.pair.has_value());
    Enter(RoomType::LivingRoom);
    EXPECT_EQ(Pair(), row.pair);
    // Entering the room shows the current pair only.
    EXPECT_EQ(Shown(), row.pair.value_or(std::vector<Set>{}));
}

// The last row buys C out of order: the first pair is still open, so the walk stops at A B and C
// gets no button yet. With all five bought the buttons remain and there is no pair.
INSTANTIATE_TEST_SUITE_P(Walks, ProductSetButtonsWalkTest,
                         testing::Values(WalkCase{{}, {A, B}, {{A, B}}}, WalkCase{{A}, {A, B}, {{B}}},
                                         WalkCase{{A, B}, {A, B, C, D}, {{C, D}}},
                                         WalkCase{{A, B, D}, {A, B, C, D}, {{C}}},
                                         WalkCase{{A, B, C, D}, {A, B, C, D, E}, {{E}}},
                                         WalkCase{{A, B, C, D, E}, {A, B, C, D, E}, std::nullopt},
                                         WalkCase{{C}, {A, B}, {{A, B}}}),
                         [](const testing::TestParamInfo<WalkCase>& info) {
                             // Buying A, B and D gives "PaidABD", and buying nothing gives
                             // "PaidNone". The names must differ from row to row, so two rows may
                             // not share the same paidBefore list.
                             std::string name = "Paid";
                             for (Set set : info.param.paidBefore) name += Letter(set);
                             return info.param.paidBefore.empty() ? name + "None" : name;
                         });

TEST_F(ProductSetButtonsTest, AnUnavailableSetIsSkippedAndTheNextAvailableOneClosesThePair) {
    Start(Order(RoomType::LivingRoom, {A, Locked, C, D}));
    layout->CreateNewAvailableProductSetSelectButtons();
    // Pairs are counted over the available sets, not over positions in the order: the locked
    // kitchen set is passed over, C takes its place beside A, and D waits for the next pair.
    EXPECT_EQ(Paid(RoomType::LivingRoom), (std::vector<Set>{A, C}));
    Enter(RoomType::LivingRoom);
    EXPECT_EQ(Pair(), (std::vector<Set>{A, C}));
}

TEST_F(ProductSetButtonsTest, AWalkKeepsItsButtonsAndAddsTheNextPairOnceThePairIsBought) {
    Start(Order(RoomType::LivingRoom, {A, B, C, D, E}));
    layout->CreateNewAvailableProductSetSelectButtons();
    ProductSetSelectButton* first =
        ButtonOf(layout->PaidProductSetSelectionButtons(), RoomType::LivingRoom, A);
    ASSERT_NE(first, nullptr);

    // One set of the pair is still unbought, so a second creation adds nothing. The pointer
    // comparison shows that the existing button is kept and not rebuilt.
    Buy(A);
    layout->CreateNewAvailableProductSetSelectButtons();
    EXPECT_EQ(Paid(RoomType::LivingRoom), (std::vector<Set>{A, B}));
    EXPECT_EQ(ButtonOf(layout->PaidProductSetSelectionButtons(), RoomType::LivingRoom, A), first);

    Buy(B);
    Enter(RoomType::LivingRoom);
    // With A and B both bought the first pair is finished. The call extends the list from two
    // buttons to four, and C D becomes the pair on show while A and B stay hidden.
    layout->TryShowNextProductSetSelectButtons();
    EXPECT_EQ(Paid(RoomType::LivingRoom), (std::vector<Set>{A, B, C, D}));
    EXPECT_EQ(Pair(), (std::vector<Set>{C, D}));
    EXPECT_EQ(Shown(), (std::vector<Set>{C, D}));
}

TEST_F(ProductSetButtonsTest, TheHerosRoomShowsItsPairAndTheSwitcherShowsEveryButtonOfTheRoom) {
    Start(Order(RoomType::LivingRoom, {A, B, C, D}), Order(RoomType::LivingRoom, {E}));
    Buy(A);
    Buy(E);
    layout->CreateNewAvailableProductSetSelectButtons();
    EXPECT_EQ(Meta(RoomType::LivingRoom), (std::vector<Set>{E}));

    HouseRoom* living = Enter(RoomType::LivingRoom);
    // A is bought and so no longer part of the pair, and the story set E is not in it either,
    // which leaves B.
    EXPECT_EQ(Shown(), (std::vector<Set>{B}));

    layout->SwitchProductSetSelectButtonsState();
    // The switcher adds the bought A and the story button E to the pair's B. The second switch
    // goes back to the pair alone.
    EXPECT_EQ(Shown(), (std::vector<Set>{A, B, E}));
    layout->SwitchProductSetSelectButtonsState();
    EXPECT_EQ(Shown(), (std::vector<Set>{B}));

    home->HouseRoomsHandler().RoomActivated(living, false);
    EXPECT_EQ(Shown(), (std::vector<Set>{}));
    // In no room the switcher has nothing to switch.
    layout->SwitchProductSetSelectButtonsState();
    EXPECT_FALSE(layout->IsAvailableElementsBubblesShown());
}

TEST_F(ProductSetButtonsTest, ARoomWithOnlyStoryButtonsShowsThemOnlyWithTheSwitcher) {
    Start(Order(RoomType::LivingRoom, {A, B}), Order(RoomType::Street, {Set::Street_Car}));
    Buy(Set::Street_Car);
    layout->CreateNewAvailableProductSetSelectButtons();
    // The room has no key in the paid dictionary at all, which Paid could not tell from an empty
    // list.
    EXPECT_FALSE(layout->PaidProductSetSelectionButtons().Contains(RoomType::Street));
    EXPECT_EQ(Meta(RoomType::Street), (std::vector<Set>{Set::Street_Car}));

    HouseRoom* street = Enter(RoomType::Street);
    EXPECT_EQ(Shown(), (std::vector<Set>{}));
    layout->SwitchProductSetSelectButtonsState();
    EXPECT_EQ(Shown(), (std::vector<Set>{Set::Street_Car}));
    // Leaving a room without paid buttons hides nothing.
    home->HouseRoomsHandler().RoomActivated(street, false);
    EXPECT_EQ(Shown(), (std::vector<Set>{Set::Street_Car}));
}

TEST_F(ProductSetButtonsTest, WhileAStoryStepRunsTheRoomsShowNoButtons) {
    Start(Order(RoomType::LivingRoom, {A, B}));
    layout->CreateNewAvailableProductSetSelectButtons();
    // Set after the buttons exist, so what is tested is the showing and not the creation. The pair
    // is still worked out, as the last check shows; it is just not displayed.
    storyActive = true;
    Enter(RoomType::LivingRoom);
    layout->TryShowNextProductSetSelectButtons();
    EXPECT_EQ(Shown(), (std::vector<Set>{}));
    EXPECT_EQ(Pair(), (std::vector<Set>{A, B}));
}

TEST_F(ProductSetButtonsTest, ATapOpensThePanelForThePaidButtonThenForTheStoryButtonOfTheSameSet) {
    Start(Order(RoomType::LivingRoom, {A, B}), Order(RoomType::LivingRoom, {A}));
    Buy(A);
    layout->CreateNewAvailableProductSetSelectButtons();
    ProductSetSelectButton* paid =
        ButtonOf(layout->PaidProductSetSelectionButtons(), RoomType::LivingRoom, A);
    ProductSetSelectButton* meta =
        ButtonOf(layout->MetaProductSetSelectionButtons(), RoomType::LivingRoom, A);
    ASSERT_NE(paid, nullptr);
    ASSERT_NE(meta, nullptr);

    paid->ProductButton()->onClick.Raise();
    // One tap opens two products, first for the paid button and then for the story button of the
    // same set. The ASSERT stops the test before the indexing below if one of them is absent.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0]->HouseType(), A);
    EXPECT_EQ(opened[1]->HouseType(), A);
    // What the panel marks reaches the button it was opened for last.
    opened[1]->SetIsAnyNewProductOfSetWasPurchase(true);
    EXPECT_TRUE(meta->IsAnyNewProductOfSetWasPurchase());
    EXPECT_FALSE(paid->IsAnyNewProductOfSetWasPurchase());

    // A button that is gone leaves the panel's handle readable.
    Ref<ProductSetSelectButton> metaButton = meta;
    layout->DestroyAllButtons();
    // A frame is played so that the destruction has gone through before the reference is tested.
    // The opened product is held by a shared_ptr, so it outlives its button and still answers with
    // the set and the mark it had.
    Frames(1);
    EXPECT_FALSE(metaButton);
    EXPECT_EQ(opened[1]->HouseType(), A);
    EXPECT_TRUE(opened[1]->IsAnyNewProductOfSetWasPurchase());
}

TEST_F(ProductSetButtonsTest, TheDayStartDestroysThePaidButtonsAndKeepsTheStoryButtons) {
    Start(Order(RoomType::LivingRoom, {A, B}), Order(RoomType::LivingRoom, {E}));
    Buy(E);
    layout->CreateNewAvailableProductSetSelectButtons();
    // Ref is used in place of a raw pointer because it can be tested after the button is
    // destroyed, which the checks below rely on.
    Ref<ProductSetSelectButton> paid =
        ButtonOf(layout->PaidProductSetSelectionButtons(), RoomType::LivingRoom, A);
    Ref<ProductSetSelectButton> meta =
        ButtonOf(layout->MetaProductSetSelectionButtons(), RoomType::LivingRoom, E);

    layout->DestroyPaidButtons();
    Frames(1);
    EXPECT_TRUE(layout->PaidProductSetSelectionButtons().empty());
    EXPECT_FALSE(paid);
    EXPECT_TRUE(meta);

    // A button that outlives its layout opens nothing.
    layout.reset();
    // The story button survived DestroyPaidButtons and is still there to raise a tap, but the
    // layout that would open a product is gone, so opened stays empty.
    meta->ProductButton()->onClick.Raise();
    EXPECT_TRUE(opened.empty());
}

TEST_F(ProductSetButtonsTest, AButtonGrowsInWhenShownShrinksAwayWhenHiddenAndComesBackFromThePoolHidden) {
    Start(Order(RoomType::LivingRoom, {A, B}));
    // The last argument is the tap callback and is left empty, as this part of the test raises no
    // tap. A new button starts inactive at scale zero, which is where Show grows it from.
    ProductSetSelectButton* button = home->HousePartsHandler().Create(A, RoomType::LivingRoom, nullptr, {});
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_EQ(button->transform()->localScale(), Vector3::zero());

    button->Show();
    // Thirty frames are enough for the growing to reach full scale, and later for the shrinking to
    // reach zero and switch the object off.
    Frames(30);
    EXPECT_TRUE(button->IsActive());
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 1.0f);

    button->Hide();
    Frames(30);
    EXPECT_FALSE(button->IsActive());
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(button->transform()->localScale().x, 0.0f);

    // Shown and marked, given back, taken again for another set: hidden, unmarked, the new set.
    button->Show();
    button->SetIsAnyNewProductOfSetWasPurchase(true);
    // Destroy hands the button back to the pool, and the next Create returns the same object, as
    // the pointer check proves. State left from the first use would show up below, so the button
    // is returned while shown and marked.
    button->Destroy();
    std::vector<Set> tapped;
    ProductSetSelectButton* again = home->HousePartsHandler().Create(
        B, RoomType::LivingRoom, nullptr, [&tapped](Set set) { tapped.push_back(set); });
    ASSERT_EQ(again, button);
    EXPECT_FALSE(again->IsActive());
    EXPECT_FALSE(again->gameObject()->activeSelf());
    EXPECT_FALSE(again->IsAnyNewProductOfSetWasPurchase());
    EXPECT_EQ(again->HouseType(), B);
    again->ProductButton()->onClick.Raise();
    EXPECT_EQ(tapped, (std::vector<Set>{B}));
}

}  // namespace
