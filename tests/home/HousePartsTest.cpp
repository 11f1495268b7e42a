// The furnishing variants of the house: only the saved selection of each set shows, a variant bought
// during the visit puffs once, the variant panel's preview is undone by the next update, and a set
// without parts answers safely.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HomeSceneFixture.h"
#include "characters/CatController.h"
#include "home/HomeLevelObjects.h"
#include "home/HousePartColliderBridge.h"
#include "home/HousePartsHandler.h"
#include "home/ProductSetSelectButton.h"
#include "home/ProductSetSelectButtonFactory.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

using namespace engine;
using testing_support::HomeSceneFixture;

namespace {

// Checks how the saved payments and selections in GameStatistics turn into visible house parts. A
// part made by MakePart joins the HousePartsHandler of the home when it wakes, under the set that
// the settings give for its id, and is shown or hidden at once. Later changes to the statistics
// are applied by calling UpdateProducts, so the order of paying, making parts and updating decides
// whether a variant puffs. The last tests follow the parts outwards: to the select buttons, to a
// scene loaded from JSON and to the cat and car of HomeLevelObjects.
class HousePartsTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        MakeHome();
        placeholder = GameObject::Create("OldBed");
    }

    // The three bed variants of the settings, sharing one placeholder.
    std::vector<HousePart*> MakeBeds() {
        // The ids must be known to the settings, which is where the set comes from. Each bed has
        // its own x, so that a position read later tells which bed it belongs to.
        return {MakePart("bed_1", placeholder, {1, 0, 0}), MakePart("bed_2", placeholder, {2, 0, 0}),
                MakePart("bed_ads", placeholder, {3, 0, 0})};
    }
    static std::vector<bool> Shown(const std::vector<HousePart*>& parts) {
        std::vector<bool> shown;
        for (HousePart* part : parts) shown.push_back(part->gameObject()->activeSelf());
        return shown;
    }
    HousePartsHandler& Parts() { return home->HousePartsHandler(); }

    GameObject* placeholder = nullptr;
};

TEST_F(HousePartsTest, OnlyTheSelectedVariantShowsAndThePlaceholderStandsInWhileNoneIs) {
    // Paid before the beds exist, so bed_2 counts as owned from earlier and appears without a
    // puff.
    PayAndSelect("bed_2");
    std::vector<HousePart*> beds = MakeBeds();
    EXPECT_EQ(Shown(beds), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(placeholder->activeSelf());
    EXPECT_EQ(Parts().GetActiveHousePart(HousePartSetType::Bedroom_Bed), beds[1]);
    // This one answers with a game object, not a HousePart, which lets it hand out a placeholder
    // when no variant is selected, as the carpets below show.
    EXPECT_EQ(Parts().GetHousePart(HousePartSetType::Bedroom_Bed), beds[1]->gameObject());
    EXPECT_EQ(Parts().HousePartByType(HousePartSetType::Bedroom_Bed), beds);
    EXPECT_EQ(Puffs(), 0);

    // A set with no selection: every variant hidden, the placeholder shown and handed out.
    GameObject* oldCarpet = GameObject::Create("OldCarpet");
    std::vector<HousePart*> carpets = {MakePart("carpet_1", oldCarpet), MakePart("carpet_gems", oldCarpet)};
    EXPECT_EQ(Shown(carpets), (std::vector<bool>{false, false}));
    EXPECT_TRUE(oldCarpet->activeSelf());
    EXPECT_EQ(Parts().GetActiveHousePart(HousePartSetType::Bedroom_Carpet), nullptr);
    EXPECT_EQ(Parts().GetHousePart(HousePartSetType::Bedroom_Carpet), oldCarpet);
}

TEST_F(HousePartsTest, AVariantBoughtDuringTheVisitPuffsOnceWhereItsPuffAnchorIs) {
    PayAndSelect("bed_1");
    std::vector<HousePart*> beds = MakeBeds();
    // Paid before the visit: shown without a puff.
    EXPECT_EQ(Puffs(), 0);

    PayAndSelect("bed_2");
    Parts().UpdateProducts();
    EXPECT_EQ(Shown(beds), (std::vector<bool>{false, true, false}));
    ASSERT_EQ(Puffs(), 1);
    // The bed's x of 2 plus its puff anchor's local height of 1 gives {2, 1, 0}.
    EXPECT_EQ(LastPuffPosition(), (Vector3{2, 1, 0}));

    // Shown again, or selected away and back: never a second puff.
    Parts().UpdateProducts();
    // Neither switch may puff: bed_1 was owned before the visit, and bed_2 has already had its
    // puff.
    GameStatistics::Instance().ProductWasSelected("bed_1");
    Parts().UpdateProducts();
    GameStatistics::Instance().ProductWasSelected("bed_2");
    Parts().UpdateProducts();
    EXPECT_EQ(Puffs(), 1);

    // Paid but never shown puffs nothing: the puff waits for the variant to be selected.
    GameStatistics::Instance().ProductWasPaid("bed_ads", "home", std::nullopt, false);
    Parts().UpdateProducts();
    EXPECT_EQ(Puffs(), 1);
    GameStatistics::Instance().ProductWasSelected("bed_ads");
    Parts().UpdateProducts();
    EXPECT_EQ(Puffs(), 2);
}

TEST_F(HousePartsTest, TheNextVisitShowsTheBoughtVariantWithoutAPuff) {
    MakeBeds();
    // Bought during the visit, but with no update after it, so bed_2 is never shown and its puff
    // is still due when the parts go. The next visit must not play it.
    PayAndSelect("bed_2");
    for (HousePart* part : Parts().HousePartByType(HousePartSetType::Bedroom_Bed))
        engine::Destroy(part->gameObject());
    // Destroy takes effect with the frame, so the old beds are gone before the new ones are made.
    Frames(1);

    std::vector<HousePart*> beds = MakeBeds();
    EXPECT_EQ(Shown(beds), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Puffs(), 0);
    // The destroyed parts of the last visit are no longer listed.
    EXPECT_EQ(Parts().HousePartByType(HousePartSetType::Bedroom_Bed), beds);
}

TEST_F(HousePartsTest, APreviewShowsOneCandidateUntilTheNextUpdateBringsBackTheSavedSelection) {
    struct Case {
        const char* selected;
        std::vector<bool> restored;
        bool placeholderRestored;
    };
    // The case without a selection has to come first: the payment and selection of bed_1 stay in
    // the statistics for whatever runs after it.
    for (const Case& c :
         {Case{nullptr, {false, false, false}, true}, Case{"bed_1", {true, false, false}, false}}) {
        SCOPED_TRACE(c.selected ? c.selected : "no selection");
        if (c.selected) PayAndSelect(c.selected);
        std::vector<HousePart*> beds = MakeBeds();

        // bed_ads has been neither paid nor selected; a preview needs neither, and it plays no
        // puff.
        Parts().PreviewProductsInSet(HousePartSetType::Bedroom_Bed, {"bed_ads"});
        EXPECT_EQ(Shown(beds), (std::vector<bool>{false, false, true}));
        EXPECT_FALSE(placeholder->activeSelf());
        // Closing the panel without buying.
        Parts().UpdateProducts();
        EXPECT_EQ(Shown(beds), c.restored);
        EXPECT_EQ(placeholder->activeSelf(), c.placeholderRestored);
        EXPECT_EQ(Puffs(), 0);

        // Takes this pass's beds out of the handler, so that the next three make up the set alone.
        for (HousePart* bed : beds) Parts().RemoveProduct(bed);
    }
}

TEST_F(HousePartsTest, ASetWithoutPartsAnswersNullAndZeroAndSaysSo) {
    MakeBeds();
    LogCapture log;
    EXPECT_EQ(Parts().GetHousePart(HousePartSetType::Kitchen_Fridge), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "no part of the set Kitchen_Fridge"), 1);
    EXPECT_EQ(Parts().GetProductPosition(HousePartSetType::Kitchen_Fridge), Vector3::zero());
    EXPECT_TRUE(log.Contains("Type - Kitchen_Fridge"));
    EXPECT_EQ(Parts().GetActiveHousePart(HousePartSetType::Kitchen_Fridge), nullptr);
    EXPECT_TRUE(Parts().HousePartByType(HousePartSetType::Kitchen_Fridge).empty());

    // A set with parts: its first part's bubble anchor, selected or not.
    EXPECT_EQ(Parts().GetProductPosition(HousePartSetType::Bedroom_Bed), (Vector3{1, 2, 0}));
}

TEST_F(HousePartsTest, APartWhoseIdTheSettingsDoNotKnowBelongsToNoSetAndIsReportedOnce) {
    LogCapture log;
    // The error is logged as the part wakes. The count of one after UpdateProducts shows that the
    // update does not report it again.
    HousePart* stray = MakePart("sofa_unknown");
    EXPECT_FALSE(stray->gameObject()->activeSelf());
    EXPECT_EQ(stray->SetType(), HousePartSetType::None);
    Parts().UpdateProducts();
    EXPECT_EQ(log.Count(LogLevel::Error, "sofa_unknown"), 1);
}

TEST_F(HousePartsTest, AProductSetButtonComesFromTheScenesPoolAndFloatsOverItsSetsFirstPart) {
    MakeBeds();
    LogCapture log;
    // No button factory exists in the scene yet, so the call gives null and logs one error.
    EXPECT_EQ(Parts().Create(HousePartSetType::Bedroom_Bed, RoomType::Bedroom, nullptr, {}), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "no button pool"), 1);

    auto* factory =
        GameObject::Create("ProductSetSelectButtonFactory")->AddComponent<ProductSetSelectButtonFactory>();
    GameObject* buttonTemplate = game->BuildPrefab([] {
        return GameObject::Create("ProductSetSelectButton")
            ->AddComponent<ProductSetSelectButton>()
            ->gameObject();
    });
    factory->SetTemplate(buttonTemplate->GetComponent<ProductSetSelectButton>());
    ProductSetSelectButton* button =
        Parts().Create(HousePartSetType::Bedroom_Bed, RoomType::Bedroom, nullptr, {});
    ASSERT_NE(button, nullptr);
    // Being a child of the factory shows that the button came from its pool. Its position is
    // bed_1's {1, 0, 0} plus the bubble anchor's height of 2.
    EXPECT_EQ(button->transform()->parent(), factory->transform());
    EXPECT_EQ(button->HouseType(), HousePartSetType::Bedroom_Bed);
    EXPECT_EQ(button->WorldPosition(), (Vector3{1, 2, 0}));
}

TEST_F(HousePartsTest, PartsTheirBridgesAndTheHandlerComeFromSceneFiles) {
    testing_support::TempFolder content;
    std::filesystem::create_directories(content.Path() / "scenes");
    // Fields refer to objects by path, as in "bed_2/Bubble", and to a component by object and
    // type, as in "bed_2:HousePart". The checks below follow these references to the loaded
    // objects.
    std::ofstream(content.Path() / "scenes" / "House.json") << R"({"objects": [
        {"name": "HomeHandler", "components": [{"type": "HomeHandler", "fields": {
            "_characters": ["Hero", "Girl"], "_charactersSpawnPositions": [[1, 0, 2]]}}]},
        {"name": "OldBed"},
        {"name": "bed_2", "components": [{"type": "HousePart", "fields": {"_id": "bed_2",
            "_placeholder": "OldBed", "_bubbleAnchor": "bed_2/Bubble", "_puffAnchor": "bed_2/Puff"}}],
         "children": [{"name": "Bubble", "position": [0, 2, 0]}, {"name": "Puff"},
            {"name": "Frame", "components": [{"type": "BoxCollider"},
                {"type": "HousePartColliderBridge", "fields": {"_connectedObject": "bed_2:HousePart"}}]}]}]})";
    PayAndSelect("bed_2");
    // The scene brings its own handler.
    engine::Destroy(home->gameObject());
    // Lets the destruction finish before the load, so that Instance() can only answer with the
    // handler from the file.
    Frames(1);
    ASSERT_TRUE(ContentLibrary::Mount(content.Path()));
    SceneManager::LoadScene("House");

    HomeHandler* loadedHome = HomeHandler::Instance();
    ASSERT_NE(loadedHome, nullptr);
    EXPECT_EQ(loadedHome->_characters,
              (std::vector<CharacterType>{CharacterType::Hero, CharacterType::Girl}));
    EXPECT_EQ(loadedHome->_charactersSpawnPositions, (std::vector<Vector3>{{1, 0, 2}}));
    auto* bridge = FindObjectOfType<HousePartColliderBridge>();
    ASSERT_NE(bridge, nullptr);
    HousePart* bed = bridge->ConnectedObject();
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->Id(), "bed_2");
    EXPECT_TRUE(bed->gameObject()->activeSelf());
    EXPECT_FALSE(bed->Placeholder()->activeSelf());
    EXPECT_EQ(bed->BubblePosition(), (Vector3{0, 2, 0}));
    EXPECT_EQ(loadedHome->HousePartsHandler().GetActiveHousePart(HousePartSetType::Bedroom_Bed), bed);
}

TEST_F(HousePartsTest, TheCatAndTheCarComeFromTheirSetsParts) {
    auto* levelObjects = GameObject::Create("HomeLevelObjects")->AddComponent<HomeLevelObjects>();
    GameObject* oldCar = GameObject::Create("OldCar");
    HousePart* car = MakePart("car_1", oldCar);
    // Made without a placeholder, unlike the car. That is why, before anything is selected, Car()
    // gives the old car while Cat() gives null.
    HousePart* catPart = MakePart("cat_1");
    auto* cat = catPart->gameObject()->AddComponent<CatController>();

    EXPECT_EQ(levelObjects->Car(), oldCar);
    EXPECT_EQ(levelObjects->Cat(), nullptr);
    PayAndSelect("car_1");
    PayAndSelect("cat_1");
    // One update covers both sets: the car is now the variant's own object, and the cat is the
    // controller found on the selected part.
    home->HousePartsHandler().UpdateProducts();
    EXPECT_EQ(levelObjects->Car(), car->gameObject());
    EXPECT_EQ(levelObjects->Cat(), cat);
}

}  // namespace
