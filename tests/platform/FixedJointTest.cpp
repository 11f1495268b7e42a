/*
 * Checks that a fixed joint holds a load at the offset it had when joined, whether the other end
 * is a kinematic body, a dynamic body or the world. The tests share one pair, a unit box with a
 * half-size box hovering 0.45 above it, so a load that is not held falls far enough for the
 * assertions to notice. A test adds the joint to the load, runs the scene one physics step at a
 * time and then compares poses.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/physics/FixedJoint.h"
#include "support/PhysicsScene.h"

using namespace engine;

namespace {

class FixedJointTest : public test::PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        carrier = Body(Box("carrier", {0, 2, 0}));
        carrier->SetIsKinematic(true);
        load = Body(Box("load", {0, 3.2f, 0}, {0.5f, 0.5f, 0.5f}), 5.0f);
    }

    // The start is read once, so the steps are equal: 50 of them to {3, 2, 1} move 0.06 in x and
    // 0.02 in z each. The last fraction is exactly 1, which lands the carrier on the target.
    void CarryTo(Vector3 target, int steps) {
        Vector3 start = carrier->transform()->position();
        for (int i = 1; i <= steps; ++i) {
            carrier->MovePosition(
                Vector3::Lerp(start, target, static_cast<float>(i) / static_cast<float>(steps)));
            Steps(1);
        }
    }

    Rigidbody* carrier = nullptr;
    Rigidbody* load = nullptr;
};

TEST_F(FixedJointTest, AJoinedBodyIsCarriedAtItsOffsetAndDropsOnceTheJointGoes) {
    auto* joint = load->gameObject()->AddComponent<FixedJoint>();
    joint->SetConnectedBody(carrier);
    CarryTo({3, 2, 1}, 50);
    Steps(10);
    EXPECT_TRUE(Approximately(load->transform()->position(), {3, 3.2f, 1}, 0.01f));
    EXPECT_TRUE(Approximately(load->transform()->rotation(), Quaternion::identity(), 1.0f));

    Destroy(joint);
    Steps(50);
    // Let go, it drops onto the carrier's top.
    EXPECT_NEAR(load->transform()->position().y, 2.75f, 0.02f);
}

TEST_F(FixedJointTest, AJointReconnectedToAnotherBodyHoldsToThatOne) {
    Rigidbody* other = Body(Box("other", {-2, 2, 0}));
    other->SetIsKinematic(true);
    auto* joint = load->gameObject()->AddComponent<FixedJoint>();
    joint->SetConnectedBody(carrier);
    Steps(5);
    // Snapped above the other carrier, then joined to it where it is.
    load->transform()->SetPosition({-2, 3, 0});
    // Connecting takes a fresh offset, here 1 above the other body. Keeping the old 1.2 would end
    // at 5.2, and a lingering tie to the carrier would pull the load towards x = 1.
    joint->SetConnectedBody(other);
    CarryTo({1, 2, 0}, 20);
    for (int i = 1; i <= 20; ++i) {
        other->MovePosition({-2, 2 + 0.1f * static_cast<float>(i), 0});
        Steps(1);
    }
    Steps(10);
    EXPECT_TRUE(Approximately(load->transform()->position(), {-2, 5, 0}, 0.02f));
}

TEST_F(FixedJointTest, AJointWithoutAConnectedBodyHoldsToTheWorld) {
    load->gameObject()->AddComponent<FixedJoint>();
    Steps(50);
    EXPECT_TRUE(Approximately(load->transform()->position(), {0, 3.2f, 0}, 0.01f));
}

// A dynamic carrier placed step by step (a walking character) holds its load where it was joined,
// not one step behind, and without trailing at speed.
TEST_F(FixedJointTest, ALoadHeldToAMovedDynamicBodyKeepsItsPoseEveryStep) {
    carrier->SetIsKinematic(false);
    carrier->SetMass(60);
    carrier->SetUseGravity(false);
    // Only positions are compared, and a tilt of the carrier would swing the load, 1.2 above it,
    // out of place.
    carrier->SetConstraints(RigidbodyConstraints::FreezeRotation);
    load->SetMass(2);
    auto* joint = load->gameObject()->AddComponent<FixedJoint>();
    joint->SetConnectedBody(carrier);
    Vector3 joined = load->transform()->position() - carrier->transform()->position();
    float worst = 0;
    for (int i = 1; i <= 50; ++i) {
        carrier->SetVelocity(Vector3::zero());
        carrier->MovePosition({0.1f * static_cast<float>(i), 2, 0});
        Steps(1);
        Vector3 offset = load->transform()->position() - carrier->transform()->position();
        // The maximum keeps a lag that a later step would make up. Trailing by one step would show
        // as 0.1, twenty times the limit.
        worst = std::max(worst, (offset - joined).magnitude());
    }
    EXPECT_LT(worst, 0.005f);
}

}  // namespace
