/*
 * Drives characters through their motor on a real physics floor and checks where the body ends up.
 * The cases cover moving after physics has pushed the body, turning, and walking with a box on a
 * joint. Moves and turns take effect through the physics body, so positions are read after
 * stepping the simulation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/CharacterScene.h"
#include "platform/Time.h"

using namespace engine;

namespace {

class CharacterMotorTest : public test::CharacterScene {
protected:
    void SetUp() override {
        CharacterScene::SetUp();
        Floor();
    }
};

TEST_F(CharacterMotorTest, EveryMoveClearsTheBodysSpeedAndStandsItOnTheFloorPlane) {
    struct Case {
        const char* name;
        Vector3 start;
        Vector3 velocity;  // what physics gave the body before the move
        Vector3 offset;
        Vector3 end;  // after one physics step
    };
    const Case cases[] = {
        {"standing still", {1, 0, 2}, {0, 0, 0}, {0, 0, 0}, {1, 0, 2}},
        {"bumped, with no offset", {1, 0, 2}, {3, 0, -2}, {0, 0, 0}, {1, 0, 2}},
        {"pushed up, with no offset", {-2, 0.7f, 0}, {0, 4, 0}, {0, 0, 0}, {-2, 0, 0}},
        {"pushed up, walking", {-2, 0.7f, 0}, {0, 4, 0}, {0.1f, 0, -0.05f}, {-1.9f, 0, -0.05f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseCharacter* character = MakeCharacter(c.name, c.start);
        Rigidbody* body = character->CharacterController()->Rigidbody();
        Steps(1);
        // The step above may have shifted the body, so the start is set again before the speeds
        // are given.
        character->transform()->SetPosition(c.start);
        body->SetVelocity(c.velocity);
        // Spin is given in each case, so that even "standing still" has something for Move to
        // clear.
        body->SetAngularVelocity({0, 1, 0});

        character->Move(c.offset);
        EXPECT_EQ(body->velocity(), Vector3::zero());
        EXPECT_EQ(body->angularVelocity(), Vector3::zero());
        Steps(1);
        // Within what one step of gravity and the floor's contact allow.
        EXPECT_TRUE(Approximately(character->transform()->position(), c.end, 0.005f))
            << character->transform()->position().x << ", " << character->transform()->position().y << ", "
            << character->transform()->position().z;
        // The first two cases share a start, as do the last two, so a character left behind would
        // stand in the next one's way.
        Destroy(character->gameObject());
    }
}

TEST_F(CharacterMotorTest, TurningIsImmediateAndTheCapsuleRadiusIsKeptFromCreation) {
    BaseCharacter* character = MakeCharacter("Hero");
    CharacterMotor* motor = character->CharacterController();
    EXPECT_FLOAT_EQ(motor->DefaultRadius(), 0.4f);
    motor->CapsuleCollider()->SetRadius(1);
    EXPECT_FLOAT_EQ(motor->DefaultRadius(), 0.4f);

    Quaternion facing = Quaternion::Euler(0, 135, 0);
    character->MoveRotation(facing);
    // Checked before a physics step to show the turn is immediate, then after three to show that
    // it holds.
    EXPECT_TRUE(Approximately(character->transform()->rotation(), facing));
    Steps(3);
    EXPECT_TRUE(Approximately(character->transform()->rotation(), facing));
}

// The hero walks with a box held by a joint to its body; once let go, the box falls to the floor.
TEST_F(CharacterMotorTest, ABoxHeldByJointFollowsTheWalkAndRestsOnTheFloorOnceDropped) {
    BaseCharacter* character = MakeCharacter("Hero");
    PortableObject* box = MakeBox("Box", {0, 1.2f, 1});
    Steps(1);
    character->TakePortableObject(box);
    ASSERT_EQ(box->Owner(), character);
    // The offset at the moment of taking is the reference the box has to keep during the walk.
    Vector3 held = box->transform()->position() - character->transform()->position();

    character->SetDirection({1, 1});
    float worst = 0;
    for (int step = 0; step < 100; ++step) {
        character->Move(character->_direction * character->Velocity() * Time::fixedDeltaTime());
        Steps(1);
        Vector3 offset = box->transform()->position() - character->transform()->position();
        // Keeps the largest drift of the whole walk, so a lag that closes again by the last step
        // still fails.
        worst = std::max(worst, (offset - held).magnitude());
    }
    EXPECT_LT(worst, 0.01f);
    // The direction {1, 1} has length 1 once normalised, 0.707 on each axis. At speed 5 for 100
    // steps of 0.02 seconds, that is 0.707 x 5 x 2, about 7.07.
    EXPECT_NEAR(character->transform()->position().x, 0.707f * 5 * 2, 0.05f);
    EXPECT_NEAR(character->transform()->position().y, 0, 0.01f);

    character->DropPortableObject();
    EXPECT_EQ(box->Owner(), nullptr);
    Steps(150);
    // A unit box at rest has its centre half a unit above the floor.
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.02f);
    EXPECT_LT(box->Rigidbody()->velocity().magnitude(), 0.05f);
}

}  // namespace
