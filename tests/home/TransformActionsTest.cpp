// Scripted moves and turns of scene objects: constant speed, exact arrival, no wait when already there,
// instant arrival for speeds of 0 or less, and an end when the object goes.
#include "home/TransformActions.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/routines/Coroutines.h"

using namespace engine;

namespace {

// A power of two, so that the moves' times land on frames.
constexpr float kFrame = 1.0f / 64;

class TransformActionsTest : public testing::Test {
protected:
    TransformActionsTest() {
        host = GameObject::Create("Host")->AddComponent<Behaviour>();
        object = GameObject::Create("Object")->transform();
        object->SetPosition({1, 0, 0});
    }

    // Runs the routine on the host; answers how many frames it took (0: it ended when started).
    int FramesToEnd(Routine routine, int limit = 1000) {
        RoutineHandle handle = StartCoroutine(host, std::move(routine));
        int frames = 0;
        while (handle.IsRunning() && frames < limit) {
            engine.Tick(kFrame);
            ++frames;
        }
        return frames;
    }

    Engine engine;
    Behaviour* host = nullptr;
    Transform* object = nullptr;
};

TEST_F(TransformActionsTest, AMoveTakesDistanceOverSpeedAndEndsExactlyOnThePoint) {
    struct Case {
        Vector3 point;
        float speed;
        int frames;
    };
    const Case cases[] = {
        {{1, 0, 4}, 8, 32},    // 4 units at 8 per second: half a second
        {{1, 0, 0}, 8, 0},     // already there: set and ended without a frame
        {{1, 0, 4}, 0, 0},     // no speed: there at once instead of never
        {{1, 0, 4}, -2, 0},    // nor does a negative speed move it backwards
        {{1, 3, 0}, 1000, 1},  // faster than a frame: one frame, then exactly there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.point.y << "," << c.point.z << " at " << c.speed);
        object->SetPosition({1, 0, 0});
        EXPECT_EQ(FramesToEnd(TransformActions::MoveObject(nullptr, object, c.point, c.speed)), c.frames);
        EXPECT_EQ(object->position(), c.point);
    }
}

TEST_F(TransformActionsTest, AMoveGoesAtConstantSpeedInWorldSpace) {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({0, 0, 10});
    parent->SetLocalScale({2, 2, 2});
    object->SetParent(parent);
    object->SetPosition({0, 0, 0});
    StartCoroutine(host, TransformActions::MoveObject(nullptr, object, {0, 0, 4}, 8));
    EXPECT_EQ(object->position(), Vector3(0, 0, 0)) << "the first step stands at the start";
    for (int i = 0; i < 16; ++i) engine.Tick(kFrame);
    EXPECT_NEAR(object->position().z, 2, 1e-4f);
    for (int i = 0; i < 16; ++i) engine.Tick(kFrame);
    EXPECT_EQ(object->position(), Vector3(0, 0, 4));
}

TEST_F(TransformActionsTest, ATurnTakesAngleOverSpeedOnTheLocalRotation) {
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    object->SetParent(parent);
    object->SetLocalRotation(Quaternion::identity());
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    struct Case {
        Quaternion rotation;
        float speed;
        int frames;
    };
    const Case cases[] = {
        {quarter, 180, 32},                // 90 degrees at 180 per second
        {Quaternion::identity(), 180, 0},  // already turned: ended without a frame
        {quarter, 0, 0},                   // no speed: turned at once
        {quarter, -90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << ", " << c.frames << " frames");
        object->SetLocalRotation(Quaternion::identity());
        EXPECT_EQ(FramesToEnd(TransformActions::RotateObject(nullptr, object, c.rotation, c.speed)),
                  c.frames);
        EXPECT_EQ(Quaternion::Angle(object->localRotation(), c.rotation), 0);
    }

    // Half-way through a turn, half the angle; the direction form faces the world direction with the
    // local rotation, as authored marks expect.
    object->SetLocalRotation(Quaternion::identity());
    StartCoroutine(host, TransformActions::RotateObject(nullptr, object, Vector3(1, 0, 0), 180));
    for (int i = 0; i < 16; ++i) engine.Tick(kFrame);
    EXPECT_NEAR(Quaternion::Angle(object->localRotation(), Quaternion::identity()), 45, 0.5f);
    for (int i = 0; i < 16; ++i) engine.Tick(kFrame);
    EXPECT_EQ(Quaternion::Angle(object->localRotation(), quarter), 0);
}

TEST_F(TransformActionsTest, AnObjectDestroyedOnTheWayEndsItsMoveAndTurn) {
    Transform* other = GameObject::Create("Other")->transform();
    RoutineHandle move = StartCoroutine(host, TransformActions::MoveObject(nullptr, object, {1, 0, 9}, 1));
    RoutineHandle turn =
        StartCoroutine(host, TransformActions::RotateObject(nullptr, other, Vector3(-1, 0, 0), 10));
    engine.Tick(kFrame);
    Destroy(object->gameObject());
    Destroy(other->gameObject());
    engine.Tick(kFrame);  // destroyed at the end of this frame
    engine.Tick(kFrame);
    EXPECT_TRUE(move.IsDone());
    EXPECT_TRUE(turn.IsDone());

    // Gone before the routine's first step: nothing is touched.
    Transform* late = GameObject::Create("Late")->transform();
    Routine routine = TransformActions::MoveObject(nullptr, late, {0, 0, 1}, 1);
    Destroy(late->gameObject());
    engine.Tick(kFrame);
    EXPECT_EQ(FramesToEnd(std::move(routine)), 0);
}

}  // namespace
