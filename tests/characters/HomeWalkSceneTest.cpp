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
#include "characters/GirlCharacter.h"
#include "characters/HomeHandlerServices.h"
#include "characters/HomeLevelObjectsServices.h"
#include "characters/NavigationController.h"
#include "foundation/Helpers.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/content/ContentLibrary.h"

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

Arrivals Wander(const char* content, float seconds) {
    Engine engine;
    EXPECT_TRUE(ContentLibrary::Mount(content));
    Random::InitState(7);
    Helpers::Random().Seed(7);
    EXPECT_TRUE(SceneManager::LoadScene("HomeWalkTest").IsValid());
    engine.Tick(kFrame);
    GameObject::Create("Home")->AddComponent<FakeHome>();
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
    const char* content = std::getenv("HOUSEDAYS_CONTENT");
    ASSERT_NE(content, nullptr);
    Arrivals first = Wander(content, 120);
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
    Arrivals second = Wander(content, 120);
    EXPECT_EQ(second.girl, first.girl);
    EXPECT_EQ(second.cat, first.cat);
}

}  // namespace
