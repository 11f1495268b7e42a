/*
 * Checks the arithmetic that turns anchors, pivot, size delta and anchored position into
 * rectangles, and the conversions between screen points and points in a rectangle. The fixture
 * sets the screen to 1000 by 2000 before it creates the canvas, whose root takes the screen's size
 * and parents what the tests lay out. Results are read straight after the setters, with no frame
 * run in between, so layout must be up to date at once. One test hands the canvas to a camera,
 * where a canvas unit is no longer one world unit.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"

using namespace engine;

namespace {

class DimensionsWatcher : public Behaviour {
public:
    int changes = 0;
    void OnRectTransformDimensionsChange() override { ++changes; }
};

RectTransform* CreateRect(const char* name, Transform* parent) {
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
}

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        Screen::SetResolution(1000, 2000);
        canvas = GameObject::Create<RectTransform>("canvas")->AddComponent<Canvas>();
        root = static_cast<RectTransform*>(canvas->transform());
    }
    Engine engine;
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheRectangle) {
    // The root's pivot is its centre, so its rectangle starts at minus half the size. Its position
    // is the screen's middle, since world units here are pixels from the lower-left corner.
    EXPECT_EQ(root->rect(), Rect(-500, -1000, 1000, 2000));
    EXPECT_TRUE(Approximately(root->position(), {500, 1000, 0}));

    // A bar along the top: stretched across, 200 high, pivot at its top edge, 50 below the top.
    RectTransform* bar = CreateRect("bar", root);
    bar->SetAnchorMin({0, 1});
    bar->SetAnchorMax({1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({-100, 200});
    bar->SetAnchoredPosition({0, -50});
    // Width is the 1000 between the anchors minus 100; height is the 200 alone, as both anchors
    // share one y. The rectangle is measured from the pivot: -0.5 * 900 and -1 * 200. The pivot
    // lies 50 below the root's top edge at 1000, hence 950.
    EXPECT_EQ(bar->rect(), Rect(-450, -200, 900, 200));
    EXPECT_TRUE(Approximately(bar->localPosition(), {0, 950, 0}));
    EXPECT_EQ(bar->offsetMin(), Vector2(50, -250));
    EXPECT_EQ(bar->offsetMax(), Vector2(-50, -50));
    auto corners = bar->GetWorldCorners();
    EXPECT_TRUE(Approximately(corners[0], {50, 1750, 0}));
    EXPECT_TRUE(Approximately(corners[2], {950, 1950, 0}));

    // Moves the lower-left corner and leaves the upper right where it was: the offsets now run
    // from 0 to -50 across and from -300 to -50 in height, giving 950 by 250.
    bar->SetOffsetMin({0, -300});
    EXPECT_EQ(bar->rect(), Rect(-475, -250, 950, 250));
    EXPECT_EQ(bar->offsetMax(), Vector2(-50, -50));
    bar->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 400);
    EXPECT_FLOAT_EQ(bar->rect().width, 400);
}

TEST_F(RectTransformTest, AScreenChangeRelaysChildrenKeepsAnchoredPositionsAndNotifies) {
    RectTransform* corner = CreateRect("corner", root);
    corner->SetAnchorMin({1, 0});
    corner->SetAnchorMax({1, 0});
    corner->SetAnchoredPosition({-60, 80});
    RectTransform* fill = CreateRect("fill", root);
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({0, 0});
    // The watchers are added once the layout is set, so they count just what the screen change
    // causes.
    auto* cornerWatch = corner->gameObject()->AddComponent<DimensionsWatcher>();
    auto* fillWatch = fill->gameObject()->AddComponent<DimensionsWatcher>();

    Screen::SetResolution(600, 800);
    EXPECT_EQ(corner->anchoredPosition(), Vector2(-60, 80));
    // The anchor moves to the new lower-right corner at (600, 0), and the unchanged offset gives
    // 600 - 60 and 0 + 80.
    EXPECT_TRUE(Approximately(corner->position(), {540, 80, 0}));
    EXPECT_EQ(fill->rect(), Rect(-300, -400, 600, 800));
    EXPECT_EQ(cornerWatch->changes, 0);  // its own size did not change
    EXPECT_EQ(fillWatch->changes, 1);
}

TEST_F(RectTransformTest, CopiesKeepTheirRectTransform) {
    RectTransform* box = CreateRect("box", root);
    box->SetSizeDelta({30, 40});
    box->SetPivot({0, 0});
    GameObject* copy = Instantiate(*box->gameObject(), root);
    // The cast is dynamic because the transform's type is itself under test: a copy with a plain
    // Transform would give null. Copying the copy checks that the type also survives a second
    // round.
    auto* copied = dynamic_cast<RectTransform*>(copy->transform());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->rect(), Rect(0, 0, 30, 40));
    GameObject* copyOfCopy = Instantiate(*copy, root);
    EXPECT_NE(dynamic_cast<RectTransform*>(copyOfCopy->transform()), nullptr);
}

TEST_F(RectTransformTest, CameraCanvasFillsTheViewAtItsPlaneDistance) {
    Screen::SetResolution(1000, 500);
    auto* camera = GameObject::Create("ui camera")->AddComponent<Camera>();
    camera->SetFieldOfView(90);
    camera->transform()->SetPosition({0, 0, -100});
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(50);
    // 100 world units high at 50 ahead, over 500 pixels: a unit of the canvas is 0.2.
    EXPECT_TRUE(Approximately(root->position(), {0, 0, -50}));
    EXPECT_TRUE(Approximately(root->localScale(), {0.2f, 0.2f, 0.2f}));

    RectTransform* button = CreateRect("button", root);
    button->SetAnchorMin({0, 0});
    button->SetAnchorMax({0, 0});
    button->SetAnchoredPosition({100, 100});  // 100 pixels from the left and the bottom
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button, {130, 90}, camera, local));
    // The point is 30 pixels right of the button's centre and 10 below it. The answer is in canvas
    // units, so the 0.2 scale must be divided out again.
    EXPECT_NEAR(local.x, 30, 1e-2f);
    EXPECT_NEAR(local.y, -10, 1e-2f);
    // The button has its default size of 100 by 100, so it covers pixels 50 to 150 on both axes.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(button, {149, 51}, camera));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(button, {151, 100}, camera));
    Vector2 back = RectTransformUtility::WorldToScreenPoint(camera, button->TransformPoint({30, -10, 0}));
    EXPECT_NEAR(back.x, 130, 1e-2f);
    EXPECT_NEAR(back.y, 90, 1e-2f);

    // A rectangle seen edge on, or behind the camera, has no point for the screen.
    button->SetEulerAngles({0, 90, 0});
    // (500, 250) is the middle of the screen, so its ray runs straight ahead, parallel to the
    // turned button's plane. A point off the middle could still meet that plane.
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button, {500, 250}, camera, local));
    camera->transform()->SetEulerAngles({0, 180, 0});
    // Turning the button back leaves the camera's half turn as the reason for the refusal.
    button->SetEulerAngles({0, 0, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(button, {500, 250}, camera, local));
}

TEST_F(RectTransformTest, OverlayPointsArePixels) {
    RectTransform* box = CreateRect("box", root);
    box->SetSizeDelta({200, 100});
    Vector2 local;
    // An overlay canvas has no camera, so null is passed and the point is used as it is: the box's
    // centre is at (500, 1000), which leaves (50, 20).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {550, 1020}, nullptr, local));
    EXPECT_EQ(local, Vector2(50, 20));
}

}  // namespace
