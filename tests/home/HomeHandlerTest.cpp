// The home handler places the characters at home: the hero always, the girl once her story is done,
// each at its own random spawn point inside an unlocked room, every one turned to a random heading;
// and it reports the hero leaving through the front door.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "HomeSceneFixture.h"
#include "StoryMachineFixture.h"
#include "characters/GameplayCamera.h"
#include "characters/GirlCharacter.h"
#include "characters/PlayerCharacter.h"
#include "home/HomeLevelObjects.h"
#include "home/HomeScreenSceneServices.h"
#include "home/IPlayerTransformScenario.h"
#include "home/Meta.h"
#include "home/MetaStory.h"
#include "home/ScenarioBehaviour.h"
#include "home/ScenariosManager.h"
#include "platform/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Camera.h"

using namespace engine;
using testing_support::HomeSceneFixture;

namespace {

// The living room is open from the start, the kitchen needs two points.
constexpr std::string_view kRooms = R"({"_houseRoomSettings": [
  {"_roomType": "LivingRoom", "_pointsToUnlock": 0},
  {"_roomType": "Kitchen", "_pointsToUnlock": 2}
]})";

class HomeHandlerTest : public HomeSceneFixture {
protected:
    void SetUp() override {
        HomeSceneFixture::SetUp();
        ChangeSettings(kRooms);
    }

    // Both rooms over the floor, the living room from x 0 to 10, the kitchen from 10 to 20, then the
    // first frame, in which the handler places the cast.
    void OpenHome(std::vector<Vector3> spawnPoints) {
        MakeHome({CharacterType::Hero, CharacterType::Girl}, std::move(spawnPoints));
        rooms = {MakeRoom(RoomType::LivingRoom, {0, 0}, {10, 10}),
                 MakeRoom(RoomType::Kitchen, {10, 0}, {20, 10})};
        Frames(1);
    }
    // The scene unloads: the handler, its characters and its rooms go together.
    void CloseHome() {
        engine::Destroy(home->gameObject());
        engine::Destroy(entrance->gameObject());
        for (HouseRoom* room : rooms) engine::Destroy(room->gameObject());
        Frames(1);
    }
    // Where the factory puts a character of that template under the handler.
    Vector3 FactoryPlace(const char* prefab) const {
        return home->transform()->TransformPoint(
            Resources::Load<BaseCharacter>(prefab)->transform()->localPosition());
    }

    // 45 degrees down, as the home scene has it.
    static GameplayCamera* MakeCamera() {
        GameObject* object = GameObject::Create("GameplayCamera");
        object->SetActive(false);
        object->transform()->SetPositionAndRotation({0, 10, -10}, Quaternion::Euler(45, 0, 0));
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true);
        auto* gameplay = object->AddComponent<GameplayCamera>();
        gameplay->_camera = camera;
        object->SetActive(true);
        return gameplay;
    }

    // Where on the floor plan a character stands: the scene has no floor, so bodies sink a little.
    static Vector3 Spot(const BaseCharacter* character) {
        Vector3 at = character->transform()->position();
        return {at.x, 0, at.z};
    }
    static bool IsLevelHeading(const Transform* character) {
        Vector3 up = character->up();
        return std::abs(up.x) < 1e-4f && std::abs(up.z) < 1e-4f;
    }

    const std::vector<Vector3> livingRoomPoints = {{1, 0, 1}, {3, 0, 3}, {5, 0, 5}};
    const Vector3 kitchenPoint{15, 0, 5};
    std::vector<HouseRoom*> rooms;
};

TEST_F(HomeHandlerTest, BeforeTheFriendStoryOnlyTheHeroIsMadeAndPlacedInAnUnlockedRoom) {
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        std::vector<Vector3> points = livingRoomPoints;
        points.push_back(kitchenPoint);
        OpenHome(points);

        ASSERT_EQ(home->Characters().size(), 1u);
        PlayerCharacter* hero = home->MainCharacter();
        ASSERT_NE(hero, nullptr);
        Vector3 at = Spot(hero);
        EXPECT_NE(std::find(livingRoomPoints.begin(), livingRoomPoints.end(), at), livingRoomPoints.end())
            << at.x << " " << at.z;
        EXPECT_TRUE(IsLevelHeading(hero->transform()));
        EXPECT_FALSE(home->IsCharacterAvailable(CharacterType::Girl));
        EXPECT_FALSE(home->IsCharacterAvailable(CharacterType::Friend));

        CloseHome();
    }
}

TEST_F(HomeHandlerTest, AfterTheFriendStoryTheGirlIsPlacedTooAtAnotherPointAndTheCameraEndsOverHer) {
    GameStatistics::Instance().CompleteMetaStory(MetaStoryType::Friend);
    GameplayCamera* camera = MakeCamera();
    std::set<std::pair<float, float>> heroSpots;
    for (std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        OpenHome(livingRoomPoints);

        std::vector<BaseCharacter*> cast = home->Characters();
        ASSERT_EQ(cast.size(), 2u);
        EXPECT_EQ(cast[0], home->MainCharacter());
        ASSERT_NE(dynamic_cast<GirlCharacter*>(cast[1]), nullptr);
        Vector3 hero = Spot(cast[0]), girl = Spot(cast[1]);
        EXPECT_NE(hero, girl);
        for (Vector3 at : {hero, girl})
            EXPECT_NE(std::find(livingRoomPoints.begin(), livingRoomPoints.end(), at),
                      livingRoomPoints.end());
        heroSpots.emplace(hero.x, hero.z);
        Vector3 overGirl = camera->GetCameraPositionForPoint(girl);
        EXPECT_NEAR(Vector3::Distance(camera->transform()->position(), overGirl), 0, 0.1f);

        CloseHome();
    }
    // The pick is random: the seeds do not all put the hero on one spot.
    EXPECT_GT(heroSpots.size(), 1u);
}

TEST_F(HomeHandlerTest, ACharacterWithoutAFreePointKeepsItsPlaceAndStillTurns) {
    GameStatistics::Instance().CompleteMetaStory(MetaStoryType::Friend);
    // One free point in the living room; the kitchen's is locked.
    OpenHome({kitchenPoint, {2, 0, 2}});

    PlayerCharacter* hero = home->MainCharacter();
    auto* girl = dynamic_cast<GirlCharacter*>(home->GetCharacter(CharacterType::Girl));
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(Spot(hero), (Vector3{2, 0, 2}));
    // Where the factory put her: under the handler, at her template's place.
    EXPECT_EQ(girl->transform()->parent(), home->transform());
    EXPECT_EQ(Spot(girl), FactoryPlace("Characters/Girl"));
    EXPECT_TRUE(IsLevelHeading(girl->transform()));
    EXPECT_GT(Quaternion::Angle(girl->transform()->rotation(), Quaternion::identity()), 0.01f);
}

TEST_F(HomeHandlerTest, WithEveryPointLockedNobodyMovesAndTheGirlIsMadeWhenFirstAskedFor) {
    OpenHome({kitchenPoint});
    PlayerCharacter* hero = home->MainCharacter();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Spot(hero), FactoryPlace("Characters/Hero"));

    auto* levelObjects = GameObject::Create("HomeLevelObjects")->AddComponent<HomeLevelObjects>();
    EXPECT_EQ(levelObjects->PlayerCharacter(), hero);
    GirlCharacter* girl = levelObjects->GirlCharacter();
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(levelObjects->GirlCharacter(), girl);
    EXPECT_EQ(home->Characters().size(), 2u);
}

TEST_F(HomeHandlerTest, OnlyATaggedColliderAtTheEntranceMeansTheHeroLeftHome) {
    OpenHome({});
    int left = 0;
    Subscription leaving = home->OnLeftHome.Subscribe([&] { ++left; });
    auto* passerBy = GameObject::Create("Cat")->AddComponent<BoxCollider>();
    auto* hero = GameObject::Create("Hero")->AddComponent<BoxCollider>();
    hero->gameObject()->SetTag("Player");

    entrance->OnTriggerEnter(passerBy);
    EXPECT_EQ(left, 0);
    entrance->OnTriggerEnter(hero);
    EXPECT_EQ(left, 1);
}

// The first scene of the friend story, which starts with the hero on his mark.
class ArrivalScene : public ScenarioBehaviour, public IPlayerTransformScenario {
public:
    Routine Run() override { co_return; }
    Transform* GetPlayerTransform() const override { return heroMark.get(); }

    Ref<Transform> heroMark;
};

class HomeScreenDouble : public testing_support::FakeMetaHandlerOf<Behaviour, HomeScreenSceneServices> {
public:
    Meta* GetMeta() const override { return meta.get(); }

    std::shared_ptr<Meta> meta;
};

TEST_F(HomeHandlerTest, TheStoryOnOfferMovesThePlacedCastToItsFirstScenesMarks) {
    ChangeSettings(R"({"_metaStories": [{"_storyType": "Friend",
        "_storySteps": [{"_type": "Dialog"}, {"_id": "friend_arrives", "_type": "Action"}]}]})");
    Resources::Register("Scenarios/friend_arrives", [] {
        auto* scene = GameObject::Create("friend_arrives")->AddComponent<ArrivalScene>();
        scene->heroMark = GameObject::Create("HeroMark", scene->transform())->transform();
        scene->heroMark->SetPosition({8, 0, 8});
        return scene->gameObject();
    });
    auto* levelObjects = GameObject::Create("HomeLevelObjects")->AddComponent<HomeLevelObjects>();
    auto* runner = GameObject::Create("ScenariosManager")->AddComponent<ScenariosManager>();
    runner->_levelObjects = levelObjects;
    levelObjects->_scenariosManager = runner;
    auto* screen = GameObject::Create("HomeScreen")->AddComponent<HomeScreenDouble>();
    screen->runner = runner;
    screen->available.emplace(std::initializer_list<MetaStoryType>{MetaStoryType::Friend});
    levelObjects->_homeScreen = screen;

    // The screen makes its story machine when it loads, before the handler places the cast.
    MakeHome({CharacterType::Hero}, {{2, 0, 2}});
    rooms = {MakeRoom(RoomType::LivingRoom, {0, 0}, {10, 10})};
    screen->meta = Meta::Create(screen, MetaStoryType::Friend);
    ASSERT_NE(screen->meta->ActiveStory(), nullptr);
    Frames(1);

    EXPECT_EQ(Spot(home->MainCharacter()), (Vector3{8, 0, 8}));
}

}  // namespace
