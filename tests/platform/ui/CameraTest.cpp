/*
 * Checks the conversions between world and screen points against numbers worked out by hand, for
 * perspective and orthographic cameras, a camera limited to part of the screen, and the lookup of
 * the main camera. The fixture sets a 1000 x 500 screen, so the aspect is 2 unless a viewport rect
 * changes it. Screen points have their origin at the bottom left, and their z is the distance
 * ahead of the camera. The screen test makes its own engines to see what is kept between them.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        Screen::SetResolution(1000, 500);
        camera = GameObject::Create("camera")->AddComponent<Camera>();
    }
    Engine engine;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, PerspectiveProjectionWithKnownNumbers) {
    // 90 degrees vertically: at 10 units ahead the view is 20 high and 40 wide (aspect 2).
    camera->SetFieldOfView(90);
    Vector3 centre = camera->WorldToScreenPoint({0, 0, 10});
    EXPECT_TRUE(Approximately(centre, {500, 250, 10}));
    Vector3 topRight = camera->WorldToScreenPoint({20, 10, 10});
    EXPECT_TRUE(Approximately(topRight, {1000, 500, 10}, 1e-3f));
    // The point is 250 of 500 pixels right of the centre and 125 of 250 below it: half of 20 is 10
    // and half of -10 is -5.
    EXPECT_TRUE(Approximately(camera->ScreenToWorldPoint({750, 125, 10}), {10, -5, 10}, 1e-4f));

    Ray ray = camera->ScreenPointToRay({1000, 500, 0});
    EXPECT_TRUE(Approximately(ray.direction, Vector3(2, 1, 1).normalized()));
    // A ray starts on the near clip plane, not at the camera itself.
    EXPECT_NEAR(ray.origin.z, camera->nearClipPlane(), 1e-5f);
}

TEST_F(CameraTest, OrthographicProjectionFollowsTheCameraTransform) {
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);  // 10 high, 20 wide
    camera->transform()->SetPosition({100, 0, 0});
    camera->transform()->SetEulerAngles({0, 90, 0});  // looking along +x, right is -z
    // The point is 30 ahead along x, 5 up and 10 to the right, which is the top right corner at
    // depth 30.
    Vector3 screen = camera->WorldToScreenPoint({130, 5, -10});
    EXPECT_TRUE(Approximately(screen, {1000, 500, 30}, 1e-3f));
    Ray ray = camera->ScreenPointToRay({0, 0, 0});
    EXPECT_TRUE(Approximately(ray.direction, {1, 0, 0}));
    // The bottom left corner is 5 down and 10 to the left, and left is +z for this camera.
    EXPECT_TRUE(Approximately(ray.origin, {100 + camera->nearClipPlane(), -5, 10}, 1e-4f));
}

TEST_F(CameraTest, AViewportRectLimitsTheCameraToPartOfTheScreen) {
    camera->SetRect({0.5f, 0, 0.5f, 1});  // the right half: 500 x 500, square
    camera->SetFieldOfView(90);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    // At 10 ahead the square view reaches 10 to either side, so x = -10 is its left edge, at pixel
    // 500 of the full screen.
    EXPECT_TRUE(Approximately(camera->WorldToScreenPoint({-10, 0, 10}), {500, 250, 10}, 1e-3f));
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    camera->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(ScreenTest, SizeAndSafeAreaBelongToTheEngineAndAreClipped) {
    {
        Engine engine;
        int raised = 0;
        auto subscription = Screen::Changed().Subscribe([&] { ++raised; });
        Screen::SetResolution(800, 600);
        Screen::SetSafeArea({-10, 40, 900, 500});
        // The area given spans x from -10 to 890 and is cut to 0 to 800; its y span of 40 to 540
        // fits and stays.
        EXPECT_EQ(Screen::safeArea(), Rect(0, 40, 800, 500));
        Screen::SetResolution(0, 300);
        EXPECT_EQ(Screen::width(), 1);
        // A new resolution sets the safe area back to the whole screen: cutting the old one would
        // have left y at 40. The width of 0 was raised to 1.
        EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1, 300));
        EXPECT_EQ(raised, 3);
    }
    // The first engine is gone by now, and its resolution with it.
    Engine fresh;
    EXPECT_EQ(Screen::width(), Screen::kDefaultWidth);
    EXPECT_EQ(Screen::height(), Screen::kDefaultHeight);
}

}  // namespace
