// The story machine in a home scene: a story's first scene puts the cast on its start marks when the
// home opens, and a room unlock starts the room's story or, for a room without one, hands the home
// back at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeSceneFixture.h"
#include "StoryMachineFixture.h"
#include "characters/GirlCharacter.h"
#include "characters/PlayerCharacter.h"
#include "home/HomeLevelObjects.h"
#include "home/HomeScreenSceneServices.h"
#include "home/IGirlTransformScenario.h"
#include "home/IPlayerTransformScenario.h"
#include "home/ScenarioBehaviour.h"
#include "home/ScenariosManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Transform.h"

using namespace engine;
using namespace testing_support;
using Calls = std::vector<std::string>;

namespace {

constexpr std::string_view kStories = R"({
  "_houseRoomSettings": [
    {"_roomType": "LivingRoom", "_pointsToUnlock": 0, "_metaStories": ["Friend"]},
    {"_roomType": "Kitchen", "_pointsToUnlock": 2, "_metaStories": ["Fire_Alert"]}
  ],
  "_metaStories": [
    {"_storyType": "Friend",
     "_storySteps": [{"_type": "Dialog"}, {"_id": "friend_arrives", "_type": "Action"},
                     {"_id": "friend_leaves", "_type": "Action"}]},
    {"_storyType": "Unlock_Kitchen", "_storySteps": [{"_id": "kitchen_unlock", "_type": "Action"}]}
  ]
})";

// Where the friend story's first scene starts: the hero and the girl on their marks.
class ArrivalScene : public ScenarioBehaviour,
                     public IPlayerTransformScenario,
                     public IGirlTransformScenario {
public:
    // Ends at once; the co_return is what makes this a coroutine. The tests use the scene for its
    // two marks, not for anything it plays.
    engine::Routine Run() override { co_return; }
    Transform* GetPlayerTransform() const override { return heroMark.get(); }
    Transform* GetGirlTransform() const override { return girlMark.get(); }

    // Both marks are filled in by the resource factory in SetUp, as children of the scene object.
    Ref<Transform> heroMark;
    Ref<Transform> girlMark;
};

// Adds a Meta to the recording fake, so that code asking the screen for its story machine gets the
// one the test created. It returns null until a test assigns meta.
class HomeScreenDouble : public FakeMetaHandlerOf<Behaviour, HomeScreenSceneServices> {
public:
    Meta* GetMeta() const override { return meta.get(); }

    std::shared_ptr<Meta> meta;
};

class MetaStoryHomeTest : public HomeSceneFixture {
protected:
    // The order matters: the settings are changed before MakeHome builds the room model from them,
    // and the available stories are read from that model afterwards.
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ChangeSettings(kStories);
        // The lambda captures nothing, which works because Mark is static. The path ends in the
        // step's id, friend_arrives, so the two must be kept the same.
        Resources::Register("Scenarios/friend_arrives", [] {
            auto* scene = GameObject::Create("friend_arrives")->AddComponent<ArrivalScene>();
            scene->heroMark = Mark("HeroMark", scene->transform(), {3, 0, 1}, 90);
            scene->girlMark = Mark("GirlMark", scene->transform(), {4, 0, 1}, -90);
            return scene->gameObject();
        });
        // The home starts with the hero alone; the girl is not in this cast.
        MakeHome({CharacterType::Hero});
        levelObjects = GameObject::Create("HomeLevelObjects")->AddComponent<HomeLevelObjects>();
        runner = GameObject::Create("ScenariosManager")->AddComponent<ScenariosManager>();
        runner->_levelObjects = levelObjects;
        levelObjects->_scenariosManager = runner;
        screen = GameObject::Create("HomeScreen")->AddComponent<HomeScreenDouble>();
        screen->runner = runner;
        // A snapshot taken here: the living room needs 0 points, so Friend is on offer. Later
        // changes in the model do not reach this copy by themselves.
        screen->available = home->HouseRoomsHandler().GetAvailableMetaStories();
        levelObjects->_homeScreen = screen;
    }

    // The heading is in degrees around the vertical axis.
    static Ref<Transform> Mark(const std::string& name, Transform* parent, Vector3 position, float heading) {
        Transform* mark = GameObject::Create(name, parent)->transform();
        mark->SetPositionAndRotation(position, Quaternion::Euler({0, heading, 0}));
        return mark;
    }

    HomeLevelObjects* levelObjects = nullptr;
    ScenariosManager* runner = nullptr;
    HomeScreenDouble* screen = nullptr;
};

TEST_F(MetaStoryHomeTest, TheStorysFirstScenePutsTheCastOnItsStartMarks) {
    PlayerCharacter* hero = home->MainCharacter();
    ASSERT_NE(hero, nullptr);
    // Creating the Meta is enough to place the characters, with no tick in between. The story
    // opens with a Dialog step that names no scene, so the marks come from the first Action,
    // friend_arrives.
    screen->meta = Meta::Create(screen, MetaStoryType::Friend);

    GirlCharacter* girl = levelObjects->GirlCharacter();
    ASSERT_NE(girl, nullptr);
    EXPECT_LT(Vector3::Distance(hero->transform()->position(), {3, 0, 1}), 1e-4f);
    // Compared as an angle with a tolerance, since turning degrees into a quaternion leaves
    // rounding errors.
    EXPECT_LT(Quaternion::Angle(hero->transform()->rotation(), Quaternion::Euler({0, 90, 0})), 0.1f);
    EXPECT_LT(Vector3::Distance(girl->transform()->position(), {4, 0, 1}), 1e-4f);
    EXPECT_LT(Quaternion::Angle(girl->transform()->rotation(), Quaternion::Euler({0, -90, 0})), 0.1f);
    // The template itself is never placed in the scene.
    EXPECT_EQ(runner->transform()->childCount(), 0);
}

TEST_F(MetaStoryHomeTest, ARoomUnlockStartsTheRoomsStoryAndARoomWithoutOneHandsTheHomeBack) {
    // Given no story type, the Meta takes one from those on offer, here Friend.
    screen->meta = Meta::Create(screen);
    ASSERT_NE(screen->meta->ActiveStory(), nullptr);
    // Drops the calls recorded while the Meta was created, so the next check sees just those
    // caused by the unlock.
    screen->TakeCalls();
    LogCapture log;

    // The settings hold no unlock story for the living room. That is logged as an error, and the
    // screen still gets its calls, so the home is not left waiting.
    home->HouseRoomsHandler().StartUnlockRoomScenario(RoomType::LivingRoom);
    EXPECT_EQ(screen->TakeCalls(), (Calls{"interrupted none", "bubble kept"}));
    EXPECT_EQ(log.Count(LogLevel::Error, "has no unlock story"), 1);
    // The story on offer stays on offer.
    EXPECT_EQ(StoryName(screen->meta->ActiveStory().get()), "Friend");

    // The kitchen's own list names Fire_Alert, yet the story started is Unlock_Kitchen, so an
    // unlock story need not be listed with its room.
    home->HouseRoomsHandler().StartUnlockRoomScenario(RoomType::Kitchen);
    EXPECT_EQ(screen->TakeCalls(), (Calls{"prepare Unlock_Kitchen", "run kitchen_unlock"}));
}

}  // namespace
