// The room the hero stands in follows the hero's own collider through the rooms' floor triggers.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "characters/PlayerCharacter.h"
#include "home/HouseRoomsHandler.h"

using namespace testing_support;

namespace {

// Moves the hero between two adjoining room triggers and checks that the room left goes inactive,
// the room entered goes active and the home's HouseRoomsHandler names the right one.
class HeroInRoomTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ChangeSettings(R"({"_houseRoomSettings": [{"_roomType": "LivingRoom"}, {"_roomType": "Kitchen"}]})");
    }
};

TEST_F(HeroInRoomTest, TheHerosRoomFollowsItAcrossTheFloorTriggers) {
    MakeHome({CharacterType::Hero}, {{2, 0, 2}});
    // The rooms meet at x = 4, and the hero stands at x = 2 and then x = 6, two units clear of
    // that edge on either side.
    HouseRoom* living = MakeRoom(RoomType::LivingRoom, {0, 0}, {4, 4});
    HouseRoom* kitchen = MakeRoom(RoomType::Kitchen, {4, 0}, {8, 4});
    HouseRoomsHandler& rooms = home->HouseRoomsHandler();
    PlayerCharacter* hero = home->MainCharacter();
    ASSERT_TRUE(hero);
    hero->transform()->SetPosition({2, 0, 2});
    // Setting the position alone reports nothing; the trigger events come with the ticks.
    Frames(3);
    EXPECT_TRUE(living->IsActive());
    EXPECT_EQ(rooms.ActiveRoomType(), RoomType::LivingRoom);

    hero->transform()->SetPosition({6, 0, 2});
    Frames(3);
    EXPECT_FALSE(living->IsActive());
    EXPECT_TRUE(kitchen->IsActive());
    EXPECT_EQ(rooms.ActiveRoomType(), RoomType::Kitchen);
}

}  // namespace
