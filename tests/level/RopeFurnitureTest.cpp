// Furniture dragged on a rope: the drag model of the stick's push, the rope's pull gathered while
// held, the throw along it, and the pose the object and its carrier take.
#include <cmath>

#include "CarryingScene.h"
#include "level/InteriorPortableObject.h"
#include "level/Updater.h"
#include "platform/Quaternion.h"
#include "platform/Time.h"

using namespace carrying;
using engine::Vector3;

namespace {

constexpr float kMass = 40;
constexpr float kCarrierMass = 1;

bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Furniture whose rope pull a test can set without the rope pushing its body.
class TestFurniture : public InteriorPortableObject {
public:
    using PortableObject::SetElasticForce;
};

class RopeFurnitureTest : public CarryingScene {
protected:
    // A 1 x 0.6 x 2 trolley whose own mesh has its centre 0.3 up, at the origin, with or without
    // its Updater take helper; the carrier stands 2 m towards +z.
    void Build(bool withUpdater) {
        trolleyMesh = engine::Meshes::Build("Trolley", {{"Cube", {0, 0.3f, 0}, {1, 0.6f, 2}}});
        engine::GameObject* object = Object("Trolley", {0, 0.3f, 0});
        object->SetActive(false);
        object->AddComponent<engine::MeshFilter>()->SetSharedMesh(trolleyMesh);
        object->AddComponent<engine::BoxCollider>()->SetSize({1, 0.6f, 2});
        body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(kMass);
        body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
        furniture = object->AddComponent<TestFurniture>();
        if (withUpdater) {
            updater = object->AddComponent<Updater>();
            furniture->_takeHelpers.emplace_back(updater);
        }
        object->SetActive(true);

        carrier = Holder("Carrier", {0, 0, 2});
        carrier->Rigidbody()->SetIsKinematic(false);
        carrier->Rigidbody()->SetUseGravity(false);
        carrier->Rigidbody()->SetMass(kCarrierMass);
    }

    void Take() { carrier->TakePortableObject(furniture); }

    engine::MeshPtr trolleyMesh;
    engine::Rigidbody* body = nullptr;
    TestFurniture* furniture = nullptr;
    Updater* updater = nullptr;
    PortableObjectReciever* carrier = nullptr;
};

TEST_F(RopeFurnitureTest, IsAHeavyPieceThatTheStickPushesAndOnlyTheSharedSpeedLimitCounts) {
    Build(true);
    EXPECT_EQ(furniture->TakeMethod(), TakeMethod::Force);
    EXPECT_EQ(furniture->Priority(), 1);
    EXPECT_EQ(furniture->TopAnimationType(), BaseCharacterTopAnimationType::Carry);
    furniture->SetLimitedVelocity(1);
    EXPECT_EQ(furniture->LimitedVelocity(), 3);
    InteriorPortableObject::DefaultLimitedVelocity = 5;
    EXPECT_EQ(furniture->LimitedVelocity(), 5);
    InteriorPortableObject::DefaultLimitedVelocity = 3;
}

TEST_F(RopeFurnitureTest, TakingStandsTheObjectOnTheFloorAndTheCarrierJustBeyondTheNearestSideFacingIt) {
    Build(true);
    // Tilted, turned a quarter and lifted; the carrier stands off towards the object's old right.
    furniture->transform()->SetPositionAndRotation({1, 0.8f, 0}, engine::Quaternion::Euler(10, 90, 5));
    carrier->transform()->SetPosition({1.3f, 0, 3});
    Take();

    Vector3 euler = furniture->transform()->rotation().eulerAngles();
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    EXPECT_NEAR(euler.z, 0, 1e-3f);
    EXPECT_NEAR(euler.y, 90, 1e-2f);
    // Half the mesh's height less its centre: the body stands on the floor.
    EXPECT_TRUE(engine::Approximately(furniture->transform()->position(), {1, 0, 0}, 1e-4f));
    // The object's left now faces +z; its half width is 0.5, and the carrier stands 0.5 beyond.
    EXPECT_TRUE(engine::Approximately(carrier->transform()->position(), {1, 0, 1.0f}, 1e-4f));
    EXPECT_TRUE(engine::Approximately(carrier->transform()->forward(), {0, 0, -1}, 1e-4f));
    EXPECT_EQ(furniture->Owner(), carrier);
}

struct DragCase {
    const char* name;
    Vector3 value;
    Vector3 elastic;
    Vector3 push;
};

TEST_F(RopeFurnitureTest, TheDragModelScalesThePushByItsWayToTheCarrierAndAddsTheRopeUpToThePush) {
    const float towardsBack = -0.9f;
    const float side = std::sqrt(1 - towardsBack * towardsBack);
    const DragCase cases[] = {
        {"towards the carrier", {0, 0, 1}, {}, {0, 0, 30}},
        {"away from the carrier", {0, 0, -1}, {}, {0, 0, -30}},
        {"weakest, at dot -0.9", {side, 0, towardsBack}, {}, Vector3{side, 0, towardsBack} * 15},
        // The rope pulling along the push, away from the carrier, so that it does not turn the object:
        // 0.1 x 5 x 1000 / 40 of it.
        {"a faint rope", {0, 0, -1}, {0, 0, -0.1f}, {0, 0, -42.5f}},
        // Stretched to at most 3, x 1000 / 40 = 75, held to the push's own 30.
        {"a strong rope", {0, 0, -1}, {0, 0, -4}, {0, 0, -60}},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(true);
        Take();
        furniture->SetElasticForce(c.elastic);
        furniture->AddForce(c.value, 1000);
        if (c.elastic.magnitude() > 1) {
            EXPECT_NEAR(furniture->ElasticForce().magnitude(), 3, 1e-4f);
        }
        Steps(1);
        // The carrier rides along on its joint.
        Vector3 expected = c.push * engine::Time::fixedDeltaTime() * kMass / (kMass + kCarrierMass);
        EXPECT_TRUE(engine::Approximately(body->velocity(), expected, 0.02f * expected.magnitude()))
            << body->velocity().x << " " << body->velocity().y << " " << body->velocity().z;
        engine::Destroy(furniture->gameObject());
        engine::Destroy(carrier->gameObject());
        Steps(1);
    }
}

TEST_F(RopeFurnitureTest, TheDragCapsTheSpeedAtTheCarriersSpeed) {
    Build(true);
    Take();
    body->SetVelocity({0, 0, 10});
    furniture->AddForce({0, 0, 1}, 3);
    EXPECT_NEAR(body->velocity().magnitude(), 3, 1e-4f);
}

TEST_F(RopeFurnitureTest, OnlyTheRopesPullAwayFromTheCarrierIsGatheredButAllOfItIsElastic) {
    Build(true);
    Take();
    // The carrier is towards +z: a pull towards -z points straight away from it.
    furniture->AddForceAtPosition({0, 0, -2}, {0, 0.55f, -1}, engine::ForceMode::Impulse);
    EXPECT_TRUE(engine::Approximately(furniture->AccumulatedForce(), {0, 0, -2}));
    // Towards the carrier: nothing gathered, but it still counts as the rope's pull.
    furniture->AddForceAtPosition({0, 0, 1}, {0, 0.55f, 1}, engine::ForceMode::Impulse);
    EXPECT_TRUE(engine::Approximately(furniture->AccumulatedForce(), {0, 0, -2}));
    EXPECT_TRUE(engine::Approximately(furniture->ElasticForce(), {0, 0, -1}));
    // Sideways and away: half of it away, turned half-way back from the carrier.
    furniture->AddForceAtPosition(Vector3{1, 0, -1}.normalized() * 2, {}, engine::ForceMode::Impulse);
    float away = std::sqrt(0.5f);
    Vector3 gathered = (Vector3{away, 0, -away} - Vector3{0, 0, 1}) / 2 * 2 * away;
    EXPECT_TRUE(engine::Approximately(furniture->AccumulatedForce(), Vector3{0, 0, -2} + gathered, 1e-4f));
    // A pull of no length has no direction and gathers nothing.
    furniture->AddForceAtPosition({}, {}, engine::ForceMode::Impulse);
    EXPECT_TRUE(IsFinite(furniture->AccumulatedForce()));
    // And the rope's impulse reached the body.
    Steps(1);
    EXPECT_LT(body->velocity().z, 0);
}

TEST_F(RopeFurnitureTest, TheUpdaterClearsTheGatheredPullEveryStepWhileWithoutItOnlyTakeAndDropDo) {
    for (bool withUpdater : {true, false}) {
        SCOPED_TRACE(withUpdater ? "with its updater" : "without an updater");
        Build(withUpdater);
        furniture->AddForceAtPosition({0, 0, -1}, {}, engine::ForceMode::Impulse);
        Take();
        EXPECT_EQ(furniture->AccumulatedForce(), Vector3::zero());
        EXPECT_EQ(furniture->ElasticForce(), Vector3::zero());
        furniture->AddForceAtPosition({0, 0, -1}, {}, engine::ForceMode::Impulse);
        Steps(3);
        EXPECT_EQ(furniture->AccumulatedForce() == Vector3::zero(), withUpdater);
        EXPECT_EQ(furniture->ElasticForce() == Vector3::zero(), withUpdater);
        carrier->DropPortableObject();
        EXPECT_EQ(furniture->AccumulatedForce(), Vector3::zero());
        engine::Destroy(furniture->gameObject());
        engine::Destroy(carrier->gameObject());
        Steps(1);
    }
}

TEST_F(RopeFurnitureTest, LettingGoThrowsItAtFortyAlongTheGatheredPullWhateverItsSize) {
    for (float size : {0.2f, 50.0f}) {
        SCOPED_TRACE(size);
        Build(false);
        Take();
        furniture->AddForceAtPosition(Vector3{1, 0, -2}.normalized() * size, {},
                                      engine::ForceMode::VelocityChange);
        Vector3 along = furniture->AccumulatedForce().normalized();
        carrier->DropPortableObject();
        EXPECT_EQ(furniture->Owner(), nullptr);
        EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
        Steps(1);
        EXPECT_TRUE(engine::Approximately(body->velocity(), along * 40, 1e-2f))
            << body->velocity().x << " " << body->velocity().y << " " << body->velocity().z << " along "
            << along.x << " " << along.z;
        engine::Destroy(furniture->gameObject());
        engine::Destroy(carrier->gameObject());
        Steps(1);
    }
}

TEST_F(RopeFurnitureTest, LettingGoWithNothingGatheredThrowsNothingAndNoNaN) {
    Build(true);
    Take();
    carrier->DropPortableObject();
    Steps(1);
    EXPECT_TRUE(IsFinite(body->velocity()));
    EXPECT_EQ(body->velocity(), Vector3::zero());
}

}  // namespace
