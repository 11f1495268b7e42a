// The two-room walk scene as authored in the content, with a stand-in for home mode that unlocks both
// rooms: the girl and the cat wander on their own along the navigation mesh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "characters/AILocationTargetCollection.h"
#include "characters/AIModule.h"
#include "characters/CatController.h"
#include "characters/CatFoodTriggerZone.h"
#include "characters/GirlCharacter.h"
#include "characters/HomeHandlerServices.h"
#include "characters/HomeLevelObjectsServices.h"
#include "characters/NavMeshCharacterAgent.h"
#include "characters/NavigationController.h"
#include "foundation/Helpers.h"
#include "level/PortableObject.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/content/ContentLibrary.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Home mode as the walkers see it: every room unlocked, the scene's controller and cat.
class FakeHome : public Behaviour,
                 public HomeHandlerServices,
                 public HomeLevelObjectsServices,
                 public HouseRoomsHandlerServices {
public:
    std::vector<BaseCharacter*> Characters() const override { return {FindObjectOfType<GirlCharacter>()}; }
    HouseRoomsHandlerServices& HouseRoomsHandler() override { return *this; }
    bool IsPointAvailable(Vector3) const override { return true; }
    Home::Navigation::NavigationController* NavigationController() const override {
        return FindObjectOfType<Home::Navigation::NavigationController>();
    }
    Door* EntranceDoor() const override { return nullptr; }
    CatController* Cat() const override { return FindObjectOfType<CatController>(); }
};

// Where a walker was each time its walk ended and its pause began, with the spot of its kind nearest
// to it there and how far that spot was.
struct Arrival {
    Vector3 position;
    int spot = -1;
    float distance = 0;
    bool operator==(const Arrival&) const = default;
};
struct Arrivals {
    std::vector<Arrival> girl, cat;
};

// The index of the spot of `type` nearest to `position` on the floor, and how far it is.
int NearestSpot(AILocationTargetType type, Vector3 position, float& distance) {
    int nearest = -1;
    distance = 1e9f;
    const auto& targets = AILocationTargetCollection::Instance()->_locationTargets;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        if (targets[i]._targetType != type) continue;
        Vector3 offset = targets[i]._transform->position() - position;
        offset.y = 0;
        if (offset.magnitude() < distance) {
            distance = offset.magnitude();
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

Arrival At(AILocationTargetType type, Vector3 position) {
    Arrival arrival{position};
    arrival.spot = NearestSpot(type, position, arrival.distance);
    return arrival;
}

void Seconds(Engine& engine, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine.Tick(kFrame);
}

const char* Content() {
    const char* content = std::getenv("HOUSEDAYS_CONTENT");
    EXPECT_NE(content, nullptr);
    return content ? content : "";
}

// The walk scene under the stand-in home, its mesh built, nobody wandering yet.
void LoadWalkScene(Engine& engine) {
    ASSERT_TRUE(ContentLibrary::Mount(Content()));
    Random::InitState(7);
    Helpers::Random().Seed(7);
    ASSERT_TRUE(SceneManager::LoadScene("HomeWalkTest").IsValid());
    engine.Tick(kFrame);
    GameObject::Create("Home")->AddComponent<FakeHome>();
}

Arrivals Wander(float seconds) {
    Engine engine;
    LoadWalkScene(engine);
    auto* girl = FindObjectOfType<GirlCharacter>()->GetComponent<AIModule>();
    auto* cat = FindObjectOfType<CatController>()->GetComponent<AIModule>();
    AIModule::StartAll();
    Arrivals arrivals;
    bool girlWaited = false, catWaited = false;
    for (float t = 0; t < seconds; t += kFrame) {
        engine.Tick(kFrame);
        if (girl->IsWaiting() && !girlWaited)
            arrivals.girl.push_back(At(AILocationTargetType::Girl, girl->transform()->position()));
        if (cat->IsWaiting() && !catWaited)
            arrivals.cat.push_back(At(AILocationTargetType::Cat, cat->transform()->position()));
        girlWaited = girl->IsWaiting();
        catWaited = cat->IsWaiting();
    }
    return arrivals;
}

TEST(HomeWalkSceneTest, TheGirlAndTheCatWanderBetweenTheirSpotsTheSameWayEveryRun) {
    Arrivals first = Wander(120);
    for (const auto& [name, arrivals] : {std::pair{"girl", first.girl}, std::pair{"cat", first.cat}}) {
        SCOPED_TRACE(name);
        EXPECT_GE(arrivals.size(), 3u);
        int last = -1;
        for (const Arrival& arrival : arrivals) {
            EXPECT_LT(arrival.distance, 0.2f) << "each walk ends on a spot of its kind";
            EXPECT_NE(arrival.spot, last) << "never the same spot twice in a row";
            last = arrival.spot;
        }
    }
    Arrivals second = Wander(120);
    EXPECT_EQ(second.girl, first.girl);
    EXPECT_EQ(second.cat, first.cat);
}

// The hero bumping into the girl: an emoji either way; while she pauses she walks on at once, while she
// walks she keeps to her walk.
TEST(HomeWalkSceneTest, ABumpWhilePausingSendsTheGirlOnAndWhileWalkingOnlyShowsAnEmoji) {
    struct Case {
        const char* what;
        bool pausing;
    };
    for (const Case& c : {Case{"pausing", true}, Case{"walking", false}}) {
        SCOPED_TRACE(c.what);
        Engine engine;
        LogCapture log;
        LoadWalkScene(engine);
        auto* girl = FindObjectOfType<GirlCharacter>();
        auto* ai = girl->GetComponent<AIModule>();
        Home::Navigation::NavMeshCharacterAgent* walker = nullptr;
        // Out of the house: it touches her only when the test says so.
        GameObject* hero = GameObject::Create("Hero");
        hero->transform()->SetPosition({0, 0, 30});
        hero->SetTag("Player");
        auto* heroBody = hero->AddComponent<Rigidbody>();
        heroBody->SetIsKinematic(true);
        auto* heroCapsule = hero->AddComponent<CapsuleCollider>();
        ai->StartBehaviour(false);
        for (int frame = 0; frame < 60 * 30; ++frame) {
            engine.Tick(kFrame);
            // Her walker comes with her first walk.
            walker = girl->GetComponent<Home::Navigation::NavMeshCharacterAgent>();
            if (walker && (c.pausing ? ai->IsWaiting() : walker->IsMoving())) break;
        }
        ASSERT_NE(walker, nullptr);
        ASSERT_TRUE(c.pausing ? ai->IsWaiting() : walker->IsMoving());
        Vector3 position = girl->transform()->position();

        ai->OnCollisionEnter(Collision(heroCapsule, heroBody));
        EXPECT_EQ(log.Count(LogLevel::Error, "no emoji factory"), 1) << "an emoji is asked for";
        engine.Tick(kFrame);
        EXPECT_FALSE(ai->IsWaiting());
        EXPECT_TRUE(walker->IsMoving()) << "she walks";
        EXPECT_LT((girl->transform()->position() - position).magnitude(), 3 * kFrame * 1.5f)
            << "from where she was, at her pace";
        if (!c.pausing) {
            Seconds(engine, 0.5f);
            EXPECT_GT((girl->transform()->position() - position).magnitude(), 1)
                << "the same walk goes on, with no new start gate";
        }
    }
}

// A fish that falls into the scene's food bowl pleases the cat, which walks over to the bowl; a steak
// leaves it where it is.
TEST(HomeWalkSceneTest, TheCatComesToTheBowlForAFallingFishOnly) {
    for (const char* food : {"Props/Steak", "Props/Fish"}) {
        SCOPED_TRACE(food);
        Engine engine;
        LogCapture log;
        LoadWalkScene(engine);
        auto* cat = FindObjectOfType<CatController>();
        Vector3 start = cat->transform()->position();
        Vector3 bowl = FindObjectOfType<CatFoodTriggerZone>()->transform()->position();
        auto* original = Resources::Load<PortableObject>(food);
        ASSERT_NE(original, nullptr);
        Instantiate(*original)->transform()->SetPosition(bowl + Vector3{0, 1, 0});
        Seconds(engine, 1);
        EXPECT_EQ(log.Count(LogLevel::Error, "no emoji factory"), 1) << "the cat reacts once";
        Seconds(engine, 15);
        Vector3 at = cat->transform()->position();
        if (std::string(food) == "Props/Fish") {
            EXPECT_LT((Vector3{at.x, 0, at.z} - Vector3{bowl.x, 0, bowl.z}).magnitude(), 0.5f);
        } else {
            EXPECT_EQ(at, start);
        }
    }
}

}  // namespace
