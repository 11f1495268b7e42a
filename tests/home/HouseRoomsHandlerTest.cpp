// The house's room model: thresholds and progress from the room settings, the repair of old saves,
// points awarded with their event raised before they are stored, which room the hero stands in, and
// which floor points lie in unlocked rooms.
#include "home/HouseRoomsHandler.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include "foundation/GameStatistics.h"
#include "foundation/SavedProgressFixture.h"
#include "home/HouseRoom.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"

using namespace engine;

namespace {

// Thresholds 0, 2 and 5.
constexpr std::string_view kRooms = R"({
  "_houseRoomSettings": [
    {"_roomType": "LivingRoom", "_pointsToUnlock": 0, "_housePartTypes": ["LivingRoom_TV"],
     "_metaStories": ["Friend", "LivingRoom_TV"]},
    {"_roomType": "Kitchen", "_pointsToUnlock": 2, "_housePartTypes": ["Kitchen_Fridge"],
     "_metaStories": ["Kitchen_Fridge"]},
    {"_roomType": "Bedroom", "_pointsToUnlock": 3, "_housePartTypes": ["Bedroom_Bed"],
     "_metaStories": ["Bedroom_Bed"]}
  ],
  "_houseRoomVisualSettings": [
    {"_roomType": "LivingRoom", "_roomIcon": "room_livingroom"},
    {"_roomType": "Kitchen", "_roomIcon": "room_kitchen"},
    {"_roomType": "Bedroom", "_roomIcon": "room_bedroom"}
  ]
})";

class HouseRoomsHandlerTest : public testing_support::SavedProgressFixture {
protected:
    // Each room's points are added to those of the rooms before it: 0, then 0 + 2 = 2, then 2 + 3
    // = 5. Changing one entry therefore moves every later threshold.
    HouseRoomsHandlerTest() { ChangeSettings(kRooms); }

    // Writes the saved count directly, past the room model, so no event is raised. Together with
    // SavedPoints it lets a test tell what is stored from what the model announces.
    static void SetPoints(int points) { GameStatistics::Instance().SetRoomPoints(points); }
    static int SavedPoints() { return GameStatistics::Instance().RoomPoints(); }

    // A room whose floor box spans x 0..4 and z 0..6 around `origin`, registered with the model.
    static HouseRoom* MakeRoom(HouseRoomsHandler& rooms, RoomType type, Vector3 origin = {}) {
        auto* object = GameObject::Create(std::string("Room") + std::to_string(static_cast<int>(type)));
        object->transform()->SetPosition(origin);
        auto* box = object->AddComponent<BoxCollider>();
        // Centre minus and plus half the size gives the span: x is 2 - 2 = 0 to 2 + 2 = 4, z is 3
        // - 3 = 0 to 3 + 3 = 6, relative to the object's position.
        box->SetCenter({2, 1, 3});
        box->SetSize({4, 2, 6});
        box->SetIsTrigger(true);
        auto* room = object->AddComponent<HouseRoom>();
        // The type must be set before AddRoom, which uses it to find the room's settings.
        room->_roomType = type;
        rooms.AddRoom(room);
        return room;
    }
};

TEST_F(HouseRoomsHandlerTest, TheRoomTableFollowsThePointsThroughEveryThreshold) {
    // The level is the number of rooms unlocked. The locked room is the next one to open, the
    // unlocked room the last one opened, and the bar's level stops at 2 when no room is left to
    // open.
    struct Case {
        int points;
        int level;
        std::optional<RoomType> locked;
        std::optional<RoomType> unlocked;
        float progress;
        int barLevel;
        bool someLocked;
    };
    // Progress runs from the last threshold reached to the next one: with 4 points it is (4 - 2) /
    // (5 - 2) = 2/3. Reaching a threshold starts again at 0 for the next room, and once no room is
    // left it stays at 1, however many points follow.
    const Case cases[] = {
        {0, 1, RoomType::Kitchen, RoomType::LivingRoom, 0.0f, 1, true},
        {1, 1, RoomType::Kitchen, RoomType::LivingRoom, 0.5f, 1, true},
        // A threshold reached unlocks its room.
        {2, 2, RoomType::Bedroom, RoomType::Kitchen, 0.0f, 2, true},
        {4, 2, RoomType::Bedroom, RoomType::Kitchen, 2.0f / 3.0f, 2, true},
        {5, 3, std::nullopt, RoomType::Bedroom, 1.0f, 2, false},
        {9, 3, std::nullopt, RoomType::Bedroom, 1.0f, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        SetPoints(c.points);
        // A fresh model for each row, created after the points are stored, so that nothing carries
        // over from the row before.
        HouseRoomsHandler rooms;
        EXPECT_EQ(rooms.LockRoomLevel(), c.level);
        EXPECT_EQ(rooms.GetLockRoomsLevel(c.points), c.level);
        EXPECT_EQ(rooms.CurrentLockedRoom(), c.locked);
        EXPECT_EQ(rooms.CurrentUnlockedRoom(), c.unlocked);
        EXPECT_FLOAT_EQ(rooms.GetCurrentRoomUnlockProgress(), c.progress);
        EXPECT_EQ(rooms.GetCorrectLockRoomsLevel(c.points), c.barLevel);
        EXPECT_EQ(rooms.IsLockedRoomExist(c.points), c.someLocked);
    }
}

TEST_F(HouseRoomsHandlerTest, ACompletedStoryOfARoomThePointsDoNotReachRaisesThemToItsThreshold) {
    SetPoints(1);
    // A completed story of a room already reached changes nothing.
    GameStatistics::Instance().CompleteMetaStory(MetaStoryType::Friend);
    // Created for its side effect: the repair of the saved points happens in the constructor. The
    // Friend story belongs to the living room, whose threshold is 0, so the 1 point stays.
    HouseRoomsHandler before;
    EXPECT_EQ(SavedPoints(), 1);

    // The bedroom opens at 5 points. Raising 1 to 5 passes the kitchen's threshold of 2 as well,
    // so the level becomes 3 although no kitchen story was completed.
    GameStatistics::Instance().CompleteMetaStory(MetaStoryType::Bedroom_Bed);
    HouseRoomsHandler rooms;
    EXPECT_EQ(SavedPoints(), 5);
    EXPECT_EQ(rooms.LockRoomLevel(), 3);
    EXPECT_FALSE(rooms.CurrentLockedRoom().has_value());
}

TEST_F(HouseRoomsHandlerTest, APointRaisesItsEventBeforeItIsStored) {
    SetPoints(1);
    HouseRoomsHandler rooms;
    std::vector<std::tuple<int, int, int, int>> seen;  // previous, points, saved, level
    auto subscription = rooms.OnPointsToUnlockRoomsChanged.Subscribe([&](int previous, int points, Vector3) {
        // The saved count and the level are read inside the callback, to capture them at the
        // moment of the event.
        seen.emplace_back(previous, points, SavedPoints(), rooms.LockRoomLevel());
    });

    rooms.MetaStoryWasCompleted(MetaStoryType::Friend);
    ASSERT_EQ(seen.size(), 1u);
    // Previous 1, new 2, but the saved count and the level are both still 1. A listener that needs
    // the new count must take it from the argument and not read it back.
    EXPECT_EQ(seen[0], std::make_tuple(1, 2, 1, 1));
    EXPECT_EQ(SavedPoints(), 2);
    EXPECT_EQ(rooms.LockRoomLevel(), 2);
    EXPECT_EQ(rooms.CurrentLockedRoom(), RoomType::Bedroom);

    // A story or set of a room still locked earns nothing.
    rooms.MetaStoryWasCompleted(MetaStoryType::Bedroom_Bed);
    // The bedroom needs 5 points and there are 2, so neither its story nor its set adds a point or
    // raises the event.
    rooms.ProductWasPurchased(HousePartSetType::Bedroom_Bed);
    EXPECT_EQ(SavedPoints(), 2);
    EXPECT_EQ(seen.size(), 1u);

    // With every room unlocked the points still count, without the event.
    SetPoints(5);
    HouseRoomsHandler unlocked;
    // Any call of this listener fails the test.
    auto quiet = unlocked.OnPointsToUnlockRoomsChanged.Subscribe([&](int, int, Vector3) { FAIL(); });
    unlocked.ProductWasPurchased(HousePartSetType::Kitchen_Fridge);
    EXPECT_EQ(SavedPoints(), 6);
    // A save holding the largest count keeps it rather than wrapping around.
    SetPoints(std::numeric_limits<int>::max());
    // Adding one to the largest int would overflow, which is undefined for a signed type, so the
    // count has to stop there.
    unlocked.MetaStoryWasCompleted(MetaStoryType::Friend);
    EXPECT_EQ(SavedPoints(), std::numeric_limits<int>::max());
}

// Offers depend on the room's state alone: with 1 point of the 2 needed, the kitchen's story and
// set are still held back.
TEST_F(HouseRoomsHandlerTest, StoriesAndSetsAreOfferedByTheUnlockedRoomsOnly) {
    SetPoints(1);
    HouseRoomsHandler rooms;
    auto stories = rooms.GetAvailableMetaStories();
    ASSERT_TRUE(stories.has_value());
    EXPECT_EQ(std::vector<MetaStoryType>(stories->begin(), stories->end()),
              (std::vector<MetaStoryType>{MetaStoryType::Friend, MetaStoryType::LivingRoom_TV}));
    EXPECT_TRUE(rooms.IsPaidProductAvailable(HousePartSetType::LivingRoom_TV));
    EXPECT_FALSE(rooms.IsProductAvailable(HousePartSetType::Kitchen_Fridge));
    // A set sold by a story counts once that story is completed.
    EXPECT_FALSE(rooms.IsMetaProductAvailable(HousePartSetType::LivingRoom_TV));
    // Recorded directly in the statistics. The same model object sees it on the next query,
    // without being rebuilt.
    GameStatistics::Instance().CompleteMetaStory(MetaStoryType::LivingRoom_TV);
    EXPECT_TRUE(rooms.IsMetaProductAvailable(HousePartSetType::LivingRoom_TV));

    // No room unlocked: no stories at all, not an empty set.
    ChangeSettings(R"({"_houseRoomSettings": [{"_roomType": "Kitchen", "_pointsToUnlock": 1}]})");
    // The one room left needs 1 point, so with 0 points nothing is open and the level is 0.
    // Callers must check the optional before reading the stories.
    SetPoints(0);
    HouseRoomsHandler none;
    EXPECT_EQ(none.LockRoomLevel(), 0);
    EXPECT_FALSE(none.GetAvailableMetaStories().has_value());
    EXPECT_FALSE(none.CurrentUnlockedRoom().has_value());
}

TEST_F(HouseRoomsHandlerTest, InTheOverlapOfTwoRoomsTheOneEnteredFirstStaysActive) {
    SetPoints(5);
    HouseRoomsHandler rooms;
    HouseRoom* kitchen = MakeRoom(rooms, RoomType::Kitchen);
    // Moved 3 along x, this room spans x 3..7 and shares the strip x 3..4 with the kitchen.
    // Entering and leaving are signalled by hand below, not by physics.
    HouseRoom* living = MakeRoom(rooms, RoomType::LivingRoom, {3, 0, 0});
    std::vector<std::tuple<HouseRoom*, bool, bool, RoomType>> seen;
    // The last flag tells whether the active room changed. ActiveRoomType is read during the event
    // and must already show the new state.
    auto subscription = rooms.OnRoomActivated.Subscribe([&](HouseRoom* room, bool activated, bool changed) {
        seen.emplace_back(room, activated, changed, rooms.ActiveRoomType());
    });

    kitchen->SetIsActive(true);
    living->SetIsActive(true);
    kitchen->SetIsActive(false);
    living->SetIsActive(false);
    using enum RoomType;
    // Entering the living room from the kitchen is reported, but with the flag false and the
    // kitchen still active. Leaving the kitchen passes activity on to the living room, where the
    // hero still stands; leaving that one too gives None.
    const std::vector<std::tuple<HouseRoom*, bool, bool, RoomType>> expected = {
        {kitchen, true, true, Kitchen},
        {living, true, false, Kitchen},
        {kitchen, false, true, LivingRoom},
        {living, false, true, None},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(HouseRoomsHandlerTest, AFloorPointIsAvailableInsideAnUnlockedRoomOnly) {
    SetPoints(0);
    HouseRoomsHandler rooms;
    // No room is registered yet, so even a point that will soon lie in the living room is
    // unavailable.
    EXPECT_FALSE(rooms.IsPointAvailable({1, 0, 1}));
    HouseRoom* living = MakeRoom(rooms, RoomType::LivingRoom);
    // Spans x 10..14 and stays locked at 0 points.
    MakeRoom(rooms, RoomType::Kitchen, {10, 0, 0});
    EXPECT_TRUE(living->IsUnlocked());

    // The low edges belong to the room and the high edges do not: x = 0 is inside, x = 4 is
    // outside. Rooms placed edge to edge thus never both claim a point on the shared edge.
    struct Case {
        Vector3 point;
        bool inside;
    };
    // The box spans x 0..4 and z 0..6; the height is ignored.
    const Case cases[] = {
        {{0, 0, 0}, true},  {{0, 50, 3}, true}, {{3.99f, 0, 5.99f}, true},
        {{4, 0, 3}, false}, {{2, 0, 6}, false}, {{-0.01f, 0, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.z);
        EXPECT_EQ(living->ContainsPoint(c.point), c.inside);
        // The living room is the only unlocked room, so the model's answer has to match the room's
        // own.
        EXPECT_EQ(rooms.IsPointAvailable(c.point), c.inside);
    }
    // Inside the locked kitchen.
    EXPECT_FALSE(rooms.IsPointAvailable({11, 0, 1}));

    // A scene room the settings do not list is reported and left out, locked.
    LogCapture log;
    // The capture above must already exist here, since the error is logged while the room is being
    // added.
    HouseRoom* street = MakeRoom(rooms, RoomType::Street, {20, 0, 0});
    EXPECT_EQ(log.Count(LogLevel::Error, "The house room Street has no room settings."), 1);
    EXPECT_FALSE(street->IsUnlocked());
    // The point lies inside the street's box, x 20..24, but a room that was left out makes no
    // floor available.
    EXPECT_FALSE(rooms.IsPointAvailable({21, 0, 1}));
}

}  // namespace
