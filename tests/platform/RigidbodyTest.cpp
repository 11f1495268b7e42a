/*
 * Runs bodies through the physics step and checks where they end up and how fast they move. Each
 * test builds a small scene with the fixture's helpers, gives a body a force, a move or a changed
 * shape, advances with Steps and reads the transform or velocity back. Much of it is about order:
 * what happens at once, what waits for the next step, and what must survive in between. Expected
 * numbers follow from a step of 0.02 s.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Log.h"
#include "platform/physics/Physics.h"
#include "support/PhysicsScene.h"

using namespace engine;

namespace {

class RigidbodyTest : public test::PhysicsScene {};

struct RestCase {
    std::string shape;
    float expectedHeight;

    // Lets the test framework print the shape's name for a failed case in place of the struct's
    // raw bytes.
    friend void PrintTo(const RestCase& c, std::ostream* out) { *out << c.shape; }
};

class RestingTest : public RigidbodyTest, public ::testing::WithParamInterface<RestCase> {};

// The floor's surface is at y 0, so the expected height is the distance from a shape's centre to
// its lowest point: 0.5 for a box one unit high, the radius 0.3 for the ball, and half of the
// height 2 for the capsule. The 150 steps are 3 seconds, time to fall and settle.
TEST_P(RestingTest, ABodyFallingOntoTheFloorComesToRestOnIt) {
    Floor();
    const RestCase& rest = GetParam();
    Component* collider = nullptr;
    if (rest.shape == "box") collider = Box("box", {0.3f, 3, -0.2f}, {1, 1, 1});
    if (rest.shape == "ball") collider = Ball("ball", {0, 2, 0}, 0.3f);
    if (rest.shape == "capsule") {
        auto* capsule = Object("capsule", {0, 4, 0})->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(2.0f);
        collider = capsule;
    }
    Rigidbody* body = Body(collider, 3.0f);
    // Upright like a character, or the capsule would topple.
    if (rest.shape == "capsule") body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    Steps(150);
    Vector3 position = collider->transform()->position();
    EXPECT_NEAR(position.y, rest.expectedHeight, 0.02f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 0.01f);
    EXPECT_TRUE(Approximately(collider->transform()->rotation(), Quaternion::identity(), 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Shapes, RestingTest,
                         ::testing::Values(RestCase{"box", 0.5f}, RestCase{"ball", 0.3f},
                                           RestCase{"capsule", 1.0f}),
                         [](const auto& info) { return info.param.shape; });

struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    Vector3 force;
    Vector3 expectedVelocity;

    friend void PrintTo(const ForceCase& c, std::ostream* out) { *out << c.name; }
};

class ForceModeTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

// With mass 2 and a step of 0.02 s, Force gives 10 / 2 * 0.02 = 0.1 and Acceleration 10 * 0.02 =
// 0.2, without the mass. Impulse gives 10 / 2 = 5 without the time, and VelocityChange gives 10
// with neither. Gravity is off, or a fall would add to the y values.
TEST_P(ForceModeTest, EachModeChangesVelocityByItsAmountInOneStep) {
    const ForceCase& c = GetParam();
    Rigidbody* body = Body(Box("crate", {0, 5, 0}), c.mass, false);
    body->AddForce(c.force, c.mode);
    Steps(1);
    EXPECT_TRUE(Approximately(body->velocity(), c.expectedVelocity, 1e-4f)) << body->velocity().x;
    EXPECT_TRUE(Approximately(body->angularVelocity(), Vector3::zero(), 1e-6f));
}

// One step is 0.02 s: forces and accelerations act over it, impulses and velocity changes at once.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{"Force", ForceMode::Force, 2, {10, 0, 0}, {0.1f, 0, 0}},
                      ForceCase{"Acceleration", ForceMode::Acceleration, 2, {10, 0, 0}, {0.2f, 0, 0}},
                      ForceCase{"Impulse", ForceMode::Impulse, 2, {0, 10, 0}, {0, 5, 0}},
                      ForceCase{"VelocityChange", ForceMode::VelocityChange, 2, {0, 0, 10}, {0, 0, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RigidbodyTest, AForceAtAPointAlsoTurnsTheBodyAndPointVelocityFollows) {
    Rigidbody* body = Body(Box("crate", {0, 5, 0}), 1.0f, false);
    // The point is one unit along x from the centre. The torque (1, 0, 0) x (0, 0, 1) is (0, -1,
    // 0), so the spin is about y and negative, while the speed is the same as for a push through
    // the centre.
    body->AddForceAtPosition({0, 0, 1}, {1, 5, 0}, ForceMode::Impulse);
    EXPECT_TRUE(Approximately(body->velocity(), {0, 0, 1}, 1e-5f));
    Vector3 spin = body->angularVelocity();
    // Pushing the right side forward turns the box about the down axis.
    EXPECT_LT(spin.y, -0.1f);
    EXPECT_NEAR(spin.x, 0.0f, 1e-5f);
    EXPECT_NEAR(spin.z, 0.0f, 1e-5f);
    Vector3 right = body->GetPointVelocity({1, 5, 0});
    Vector3 left = body->GetPointVelocity({-1, 5, 0});
    EXPECT_GT(right.z, left.z);
    // The two points lie opposite each other about the centre, so the parts that come from the
    // spin cancel and the mean is the body's own speed of 1.
    EXPECT_NEAR((right.z + left.z) * 0.5f, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, KinematicAndFrozenBodiesIgnoreWhatTheyMayNotDo) {
    Rigidbody* kinematic = Body(Box("kinematic", {0, 5, 0}));
    kinematic->SetIsKinematic(true);
    kinematic->AddForce({100, 0, 0}, ForceMode::VelocityChange);
    Rigidbody* rail = Body(Box("rail", {5, 5, 0}), 1.0f, false);
    rail->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    // The push is off centre in z and has a y part, so it would lift and turn a free body. With
    // both frozen, just the x part is left: 1 unit per second over 10 steps of 0.02 s takes it
    // from 5 to 5.2.
    rail->AddForceAtPosition({1, 1, 0}, {5, 5, 1}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_EQ(kinematic->transform()->position(), Vector3(0, 5, 0));
    EXPECT_NEAR(rail->transform()->position().y, 5.0f, 1e-6f);
    EXPECT_NEAR(rail->transform()->position().x, 5.2f, 1e-4f);
    EXPECT_TRUE(Approximately(rail->transform()->rotation(), Quaternion::identity(), 1e-3f));
}

TEST_F(RigidbodyTest, AKinematicMoveArrivesAtTheNextStepAndPushesWhatIsInTheWay) {
    Floor();
    Rigidbody* pusher = Body(Box("pusher", {-2, 0.5f, 0}));
    pusher->SetIsKinematic(true);
    Rigidbody* crate = Body(Box("crate", {0, 0.5f, 0}));
    Steps(5);
    float x = -2;
    // Fifty moves of 0.04 bring the pusher from -2 to 0, through the place where the crate began
    // to press on it. The position is read before and after each step, as a move that took effect
    // at once would pass the second check but not the first.
    for (int i = 0; i < 50; ++i) {
        x += 0.04f;
        pusher->MovePosition({x, 0.5f, 0});
        EXPECT_NE(pusher->transform()->position().x, x) << "moves wait for the step";
        Steps(1);
        EXPECT_NEAR(pusher->transform()->position().x, x, 1e-5f);
    }
    // Pushed ahead of the pusher, face to face.
    EXPECT_GT(crate->transform()->position().x, x + 0.9f);
}

TEST_F(RigidbodyTest, AMoveOfADynamicBodySurvivesAQueryBeforeTheStep) {
    Floor();
    Rigidbody* walker = Body(Box("walker", {0, 0.5f, 0}), 1.0f, false);
    Steps(5);
    walker->MovePosition({0, 0.5f, 0.1f});
    // The extinguisher looks for what it sprays between the hero's move and the step.
    Physics::OverlapBox({0, 0.5f, 3}, {0.5f, 0.5f, 0.5f});
    Steps(1);
    EXPECT_NEAR(walker->transform()->position().z, 0.1f, 1e-3f);
}

TEST_F(RigidbodyTest, MovingTheTransformPlacesTheBodyThere) {
    Rigidbody* body = Body(Ball("ball", {0, 10, 0}), 1.0f, false);
    body->SetVelocity({1, 0, 0});
    Steps(1);
    // Writing the transform places the body and keeps its velocity. One more step at speed 1 adds
    // 0.02 to the new x of 0; the 0.02 travelled in the first step is gone with the old place.
    body->transform()->SetPosition({0, 20, 0});
    Steps(1);
    EXPECT_TRUE(Approximately(body->transform()->position(), {0.02f, 20, 0}, 1e-5f));
    EXPECT_TRUE(Approximately(body->velocity(), {1, 0, 0}, 1e-5f));
}

TEST_F(RigidbodyTest, ACapsuleWhoseRadiusGrowsStandsOnItsNewSize) {
    Floor();
    auto* capsule = Object("roll", {0, 1, 0})->AddComponent<CapsuleCollider>();
    // Lies along x, so the resting height is the radius. Standing upright it would depend on the
    // capsule's height instead.
    capsule->SetDirection(0);
    capsule->SetRadius(0.3f);
    Body(capsule)->SetConstraints(RigidbodyConstraints::FreezeRotation);
    Steps(60);
    EXPECT_NEAR(capsule->transform()->position().y, 0.3f, 0.02f);
    // Grown while it rests, the capsule reaches 0.2 into the floor. The physics shape has to take
    // the new radius and be pushed up until its centre is at 0.5.
    capsule->SetRadius(0.5f);
    Steps(60);
    EXPECT_NEAR(capsule->transform()->position().y, 0.5f, 0.02f);
}

// Zero and a negative mass each leave the old value of 2 in place and log one warning, so a caller
// sees the refusal in the log and in mass().
TEST_F(RigidbodyTest, AnInvalidMassIsRefused) {
    Rigidbody* body = Body(Box("crate", {0, 0, 0}), 2.0f);
    LogCapture log;
    body->SetMass(0.0f);
    body->SetMass(-1.0f);
    EXPECT_EQ(body->mass(), 2.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "mass"), 2);
}

TEST_F(RigidbodyTest, ColliderOnAChildMovesWithTheNearestAncestorBody) {
    Floor();
    auto* root = Object("cart", {0, 3, 0});
    auto* child = GameObject::Create("wheel", root->transform());
    child->transform()->SetLocalPosition({0, -1, 0});
    auto* wheel = child->AddComponent<SphereCollider>();
    wheel->SetRadius(0.5f);
    // The body is added after the child's collider, which must find it at once:
    // attachedRigidbody() is asked before a step has run.
    Rigidbody* body = root->AddComponent<Rigidbody>();
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(wheel->attachedRigidbody(), body);
    Steps(150);
    // The wheel rests on the floor, one unit below the cart.
    EXPECT_NEAR(child->transform()->position().y, 0.5f, 0.02f);
    EXPECT_NEAR(root->transform()->position().y, 1.5f, 0.02f);
}

TEST_F(RigidbodyTest, ABodyAddedBelowAnotherTakesTheCollidersUnderItAndGivesThemBackWhenItGoes) {
    Floor();
    auto* root = Object("cart", {0, 3, 0});
    Rigidbody* cart = root->AddComponent<Rigidbody>();
    // Kinematic, so the cart stays at y 3 and can't follow the wheel when that gets its own body.
    cart->SetIsKinematic(true);
    cart->SetConstraints(RigidbodyConstraints::FreezeRotation);
    auto* child = GameObject::Create("wheel", root->transform());
    child->transform()->SetLocalPosition({0, -1, 0});
    auto* wheel = child->AddComponent<SphereCollider>();
    wheel->SetRadius(0.5f);
    Steps(1);
    Rigidbody* own = Body(wheel);
    Steps(100);
    // On a body of its own the wheel drops to the floor while the cart is held.
    EXPECT_NEAR(child->transform()->position().y, 0.5f, 0.02f);
    EXPECT_EQ(root->transform()->position().y, 3.0f);
    // By now the wheel has dropped to 0.5, which is 2.5 below the cart and no longer 1. Given back
    // at that offset it touches the floor just as the cart is let go, so the cart stays near 3. A
    // collider that was not given back would leave the cart with nothing to stand on.
    Destroy(own);
    cart->SetIsKinematic(false);
    Steps(100);
    // Back on the cart, the wheel holds it up.
    EXPECT_NEAR(root->transform()->position().y, 3.0f, 0.05f);
    EXPECT_NEAR(child->transform()->position().y, 0.5f, 0.05f);
}

}  // namespace
