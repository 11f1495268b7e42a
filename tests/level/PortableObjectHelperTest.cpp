/*
 * Puts one helper at a time on a crate that floats without gravity, gives the crate a velocity or
 * rotation, runs physics steps and compares the result. With nothing else acting on the body, a
 * difference between the values before and after a step comes from the helper. The two velocity
 * limiters are checked by speed, the stabilizer by rotation, the vibrator by position, and the
 * updater by how often its event is raised.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>

#include "level/OrientationStabilizer.h"
#include "level/UpVelocityLimiter.h"
#include "level/Updater.h"
#include "level/VelocityLimiter.h"
#include "level/Vibrator.h"
#include "support/PhysicsScene.h"

using namespace engine;

namespace {

// Stands for "no limit" in the cases below, since no finite speed exceeds it.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class PortableObjectHelperTest : public test::PhysicsScene {
protected:
    // A free body without gravity, so that only the helper changes its motion.
    Rigidbody* Crate() { return Body(Box("crate", {0, 5, 0}), 1, false); }
};

// One row of the limiter table: the two caps, the velocity set before a single step and the
// velocity wanted after it.
struct LimitCase {
    const char* name;
    float maxVelocity;
    float maxVertical;
    Vector3 velocity;
    Vector3 expected;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }
};

class VelocityLimiterTest : public PortableObjectHelperTest,
                            public ::testing::WithParamInterface<LimitCase> {};

TEST_P(VelocityLimiterTest, CapsTheSpeedThenTheRise) {
    const LimitCase& c = GetParam();
    Rigidbody* crate = Crate();
    auto* limiter = crate->gameObject()->AddComponent<VelocityLimiter>();
    limiter->_maxVelocity = c.maxVelocity;
    limiter->_maxVerticalVelocity = c.maxVertical;
    crate->SetVelocity(c.velocity);
    Steps(1);
    EXPECT_TRUE(Approximately(crate->velocity(), c.expected, 1e-4f));
}

// SpeedCap: {3, 4, 12} has length 13, so each part is scaled by 5/13. SpeedBeforeRise pins the
// order: {0, 8, 6} has length 10 and halves to {0, 4, 3}, while capping the rise first would give
// {0, 4.5, 6}, of length 7.5, and then {0, 3, 4}.
INSTANTIATE_TEST_SUITE_P(
    Cases, VelocityLimiterTest,
    ::testing::Values(LimitCase{"NoLimits", kInfinity, kInfinity, {30, 40, 0}, {30, 40, 0}},
                      LimitCase{"SpeedCap", 5, kInfinity, {3, 4, 12}, {15.0f / 13, 20.0f / 13, 60.0f / 13}},
                      // Scaled to 5 first, the rise of 4 is already below the cap of 4.5.
                      LimitCase{"SpeedBeforeRise", 5, 4.5f, {0, 8, 6}, {0, 4, 3}},
                      LimitCase{"RiseCap", kInfinity, 1, {2, 3, 0}, {2, 1, 0}},
                      LimitCase{"FallingIsNotSlowed", kInfinity, 1, {0, -9, 0}, {0, -9, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PortableObjectHelperTest, TheUpLimiterCapsOnlyTheRise) {
    Rigidbody* crate = Crate();
    crate->gameObject()->AddComponent<UpVelocityLimiter>()->_maxUpVelocity = 2;
    crate->SetVelocity({5, 7, -1});
    Steps(1);
    EXPECT_TRUE(Approximately(crate->velocity(), {5, 2, -1}, 1e-5f));
    crate->SetVelocity({5, -7, -1});
    Steps(1);
    EXPECT_TRUE(Approximately(crate->velocity(), {5, -7, -1}, 1e-5f));
}

TEST_F(PortableObjectHelperTest, ADisabledHelperDoesNothing) {
    Rigidbody* crate = Crate();
    auto* limiter = crate->gameObject()->AddComponent<UpVelocityLimiter>();
    // A cap of 0 would take away the whole rise of 3 set below, so an unchanged velocity shows
    // that the limiter did not run.
    limiter->_maxUpVelocity = 0;
    auto* updater = crate->gameObject()->AddComponent<Updater>();
    int updates = 0;
    updater->Updated.Add([&updates] { ++updates; });
    limiter->SetEnabled(false);
    updater->SetEnabled(false);
    crate->SetVelocity({0, 3, 0});
    Steps(3);
    EXPECT_TRUE(Approximately(crate->velocity(), {0, 3, 0}, 1e-5f));
    EXPECT_EQ(updates, 0);
    updater->SetEnabled(true);
    Steps(3);
    // Exactly one update for each step since it was enabled; the three steps missed while disabled
    // are not made up.
    EXPECT_EQ(updates, 3);
}

TEST_F(PortableObjectHelperTest, TheStabilizerKeepsOnlyTheHeading) {
    Rigidbody* crate = Crate();
    crate->transform()->SetRotation(Quaternion::Euler(20, 70, -35));
    crate->gameObject()->AddComponent<OrientationStabilizer>();
    Steps(1);
    EXPECT_TRUE(Approximately(crate->transform()->rotation(), Quaternion::Euler(0, 70, 0), 0.01f));
}

// Odd steps subtract the offset and even steps add it back, so the crate alternates between two
// positions and does not drift: x goes to -0.1, 0, then -0.1 again.
TEST_F(PortableObjectHelperTest, TheVibratorMovesBackThenForth) {
    Rigidbody* crate = Crate();
    crate->SetIsKinematic(true);
    crate->gameObject()->AddComponent<Vibrator>()->_value = {0.1f, 0, 0.05f};
    Steps(1);
    EXPECT_TRUE(Approximately(crate->transform()->position(), {-0.1f, 5, -0.05f}, 1e-5f));
    Steps(1);
    EXPECT_TRUE(Approximately(crate->transform()->position(), {0, 5, 0}, 1e-5f));
    Steps(1);
    EXPECT_TRUE(Approximately(crate->transform()->position(), {-0.1f, 5, -0.05f}, 1e-5f));
}

}  // namespace
