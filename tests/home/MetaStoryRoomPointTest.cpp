// A purchase story's room point: stored with the story's completion at the purchase, raised as the
// points event when the story's last step ends, and never counted twice.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "StoryMachineFixture.h"
#include "foundation/GameStatistics.h"
#include "home/HomeHandler.h"
#include "home/HouseRoomsHandler.h"
#include "platform/GameObject.h"

using namespace testing_support;
using enum MetaStoryType;

namespace {

// The bed story belongs to the living room, unlocked from the start; the kitchen needs two points.
constexpr std::string_view kHouse = R"({
  "_houseRoomSettings": [
    {"_roomType": "LivingRoom", "_pointsToUnlock": 0, "_metaStories": ["Bedroom_Bed", "Friend"]},
    {"_roomType": "Kitchen", "_pointsToUnlock": 2}
  ],
  "_metaStories": [
    {"_storyType": "Bedroom_Bed", "_storySteps": [{"_type": "Shop"}, {"_id": "bed_outro", "_type": "Action"}]},
    {"_storyType": "Friend", "_storySteps": [{"_id": "friend_walk", "_type": "Action"}]}
  ]
})";

class MetaStoryRoomPointTest : public StoryMachineFixture {
protected:
    MetaStoryRoomPointTest() {
        ChangeSettings(kHouse);
        MakeAvailable({Bedroom_Bed, Friend});
        home = engine::GameObject::Create("HomeHandler")->AddComponent<HomeHandler>();
        rooms = &home->HouseRoomsHandler();
        // The home screen awards a finished story's point this way.
        handler.onCompleted = [this](MetaStory* story) { rooms->MetaStoryWasCompleted(story->StoryType()); };
        points = rooms->OnPointsToUnlockRoomsChanged.Subscribe(
            [this](int previous, int now, engine::Vector3) { events.emplace_back(previous, now); });
    }

    HomeHandler* home = nullptr;
    HouseRoomsHandler* rooms = nullptr;
    std::vector<std::tuple<int, int>> events;
    engine::Subscription points;
};

TEST_F(MetaStoryRoomPointTest, APurchaseStoresThePointWithTheCompletionAndTheEndShowsIt) {
    std::shared_ptr<Meta> meta = Meta::Create(&handler, Bedroom_Bed);
    meta->StartStory();
    handler.AnswerShop(true);
    // A save now holds both or, before the purchase, neither.
    GameStatistics& statistics = GameStatistics::Instance();
    EXPECT_TRUE(statistics.IsCompletedMetaStory(Bedroom_Bed));
    EXPECT_EQ(statistics.RoomPoints(), 1);
    EXPECT_TRUE(events.empty());

    handler.EndScene("bed_outro");
    EXPECT_EQ(events, (std::vector<std::tuple<int, int>>{{0, 1}}));
    EXPECT_EQ(statistics.RoomPoints(), 1);

    // A story without a purchase earns its point at its end, as before.
    meta->StartStory(Friend);
    handler.EndScene("friend_walk");
    EXPECT_EQ(events, (std::vector<std::tuple<int, int>>{{0, 1}, {1, 2}}));
    EXPECT_EQ(statistics.RoomPoints(), 2);
}

}  // namespace
