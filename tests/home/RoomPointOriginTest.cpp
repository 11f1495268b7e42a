// Where a room point flies from: a story's from the hero's head (the hero when its model has no
// head), a purchase's from the bubble of the variant shown (the set's place when none shows).
#include <gtest/gtest.h>

#include <optional>

#include "HomeSceneFixture.h"
#include "characters/PlayerCharacter.h"
#include "home/HousePartsHandler.h"
#include "home/HouseRoomsHandler.h"

using namespace testing_support;
using engine::Vector3;

namespace {

// The bedroom, with the beds, is unlocked; the kitchen needs five points.
constexpr std::string_view kRooms = R"({
  "_houseRoomSettings": [
    {"_roomType": "Bedroom", "_pointsToUnlock": 0, "_housePartTypes": ["Bedroom_Bed"], "_metaStories": ["Friend"]},
    {"_roomType": "Kitchen", "_pointsToUnlock": 5}
  ]
})";

class RoomPointOriginTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ChangeSettings(kRooms);
    }

    // The position of the next point's event.
    std::optional<Vector3> NextPointFrom(const std::function<void(HouseRoomsHandler&)>& award) {
        HouseRoomsHandler& rooms = home->HouseRoomsHandler();
        std::optional<Vector3> from;
        auto subscription = rooms.OnPointsToUnlockRoomsChanged.Subscribe(
            [&](int, int, Vector3 position) { from = position; });
        award(rooms);
        return from;
    }
};

TEST_F(RoomPointOriginTest, AStoryPointFliesFromTheHerosHeadOrTheHero) {
    MakeHome({CharacterType::Hero}, {{3, 0, 4}});
    PlayerCharacter* hero = home->MainCharacter();
    ASSERT_TRUE(hero && hero->HeadTransform());
    auto story = [](HouseRoomsHandler& rooms) { rooms.MetaStoryWasCompleted(MetaStoryType::Friend); };
    EXPECT_EQ(NextPointFrom(story), hero->HeadTransform()->position());

    hero->_headTransform = nullptr;
    EXPECT_EQ(NextPointFrom(story), hero->transform()->position());
}

TEST_F(RoomPointOriginTest, APurchasePointFliesFromTheShownVariantOrTheSetsPlace) {
    MakeHome();
    MakePart("bed_1", nullptr, {1, 0, 0});
    HousePart* second = MakePart("bed_2", nullptr, {5, 0, 0});
    auto purchase = [](HouseRoomsHandler& rooms) {
        rooms.ProductWasPurchased(HousePartSetType::Bedroom_Bed);
    };

    // Nothing shows: the set's place, its first variant's bubble.
    EXPECT_EQ(NextPointFrom(purchase), (Vector3{1, 2, 0}));
    PayAndSelect("bed_2");
    home->HousePartsHandler().UpdateProducts();
    EXPECT_EQ(NextPointFrom(purchase), second->BubblePosition());
    EXPECT_EQ(second->BubblePosition(), (Vector3{5, 2, 0}));
}

}  // namespace
