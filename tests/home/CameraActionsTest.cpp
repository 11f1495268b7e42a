// Scripted camera moves: the glide that closes a share of the remaining way per frame, the snap, and
// their ends when the camera is already there, too fast, without speed or gone.
#include "home/CameraActions.h"

#include <gtest/gtest.h>

#include "ScenarioActionsFixture.h"
#include "platform/Engine.h"

using namespace engine;

namespace {

class CameraActionsTest : public testing_support::ScenarioActionsFixture {
protected:
    Vector3 CameraPosition() const { return camera->transform()->position(); }
};

TEST_F(CameraActionsTest, AGlideEndsOnceItFramesThePointAndNeverOvershoots) {
    struct Case {
        const char* name;
        Vector3 start;
        float speed;
        int frames;
    };
    // From 1 unit away; 0.02 is within the 0.022 that counts as framed.
    const Case cases[] = {
        {"already framed", Over({0.02f, 0, 0}), 5, 0},
        {"speed x frame time of 1: there in one step, ended on the next", Over({1, 0, 0}), 64, 1},
        {"speed x frame time above 1 is held to the remaining way", Over({1, 0, 0}), 640, 1},
        {"no speed: there at once", Over({1, 0, 0}), 0, 0},
        {"a negative speed does not back away", Over({1, 0, 0}), -5, 0},
        // Half of what is left each frame: 1 / 2^n is within 0.022 after 6 frames.
        {"half the remaining way per frame", Over({1, 0, 0}), 32, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform()->SetPosition(c.start);
        EXPECT_EQ(FramesToEnd(CameraActions::MoveCamera(runner.get(), Vector3(), c.speed)), c.frames);
        EXPECT_LE((CameraPosition() - Over({})).sqrMagnitude(), 0.0005f);
        EXPECT_GE(CameraPosition().x, Over({}).x) << "never past the end";
    }
}

TEST_F(CameraActionsTest, AGlideSlowsDownAsItClosesIn) {
    camera->transform()->SetPosition(Over({4, 0, 0}));
    StartCoroutine(runner.get(), CameraActions::Move(camera, Vector3(), 16));
    // A quarter of what is left per frame, moved in each step before its wait.
    EXPECT_NEAR(CameraPosition().x, 3, 1e-4f);
    Frames(1);
    EXPECT_NEAR(CameraPosition().x, 2.25f, 1e-4f);
    Frames(1);
    EXPECT_NEAR(CameraPosition().x, 1.6875f, 1e-4f);
    EXPECT_NEAR(CameraPosition().y, 10, 1e-4f) << "the camera keeps its height and angle";
}

TEST_F(CameraActionsTest, TheTargetIsReadAtTheCallAndTheSnapIsAtOnce) {
    Transform* mark = GameObject::Create("Mark")->transform();
    mark->SetPosition({3, 0, 5});
    Routine glide = CameraActions::MoveCamera(runner.get(), mark, 0);
    mark->SetPosition({-7, 0, 0});
    FramesToEnd(std::move(glide));
    EXPECT_TRUE(Approximately(CameraPosition(), Over({3, 0, 5})));

    CameraActions::SetCameraPosition(runner.get(), mark);
    EXPECT_TRUE(Approximately(CameraPosition(), Over({-7, 0, 0})));
    CameraActions::SetCameraPosition(runner.get(), Vector3(1, 0, 1));
    EXPECT_TRUE(Approximately(CameraPosition(), Over({1, 0, 1})));

    // Without a runner, or a mark, nothing moves and a glide ends at once.
    CameraActions::SetCameraPosition(nullptr, Vector3(9, 0, 9));
    CameraActions::SetCameraPosition(runner.get(), static_cast<const Transform*>(nullptr));
    EXPECT_EQ(FramesToEnd(CameraActions::MoveCamera(nullptr, Vector3(9, 0, 9), 5)), 0);
    EXPECT_EQ(FramesToEnd(CameraActions::MoveCamera(runner.get(), static_cast<const Transform*>(nullptr), 5)),
              0);
    EXPECT_TRUE(Approximately(CameraPosition(), Over({1, 0, 1})));
}

TEST_F(CameraActionsTest, ACameraGoneInMidGlideEndsIt) {
    RoutineHandle glide =
        StartCoroutine(runner.get(), CameraActions::MoveCamera(runner.get(), Vector3(20, 0, 0), 1));
    Frames(1);
    Destroy(camera->gameObject());
    Frames(2);
    EXPECT_TRUE(glide.IsDone());
}

}  // namespace
