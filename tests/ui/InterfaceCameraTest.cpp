// World points followed on screen (room badges, point particles, bubbles) are carried into a screen's
// canvas through the interface camera that the canvas is drawn through.
#include <gtest/gtest.h>

#include "foundation/Helpers.h"
#include "foundation/IGameplayCamera.h"
#include "platform/Engine.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/UICamera.h"
#include "ui/UIScreen.h"

using namespace engine;

namespace {

class WorldCamera : public Behaviour, public IGameplayCamera {
public:
    // Looks the camera up on its own object at each call, so this component has to sit on the same
    // object as the camera.
    engine::Camera* Camera() const override { return GetComponent<engine::Camera>(); }
};

// Compares two routes to a pixel: the world point through the world camera, and its place in the
// canvas through the interface camera. They agree only if the conversion undoes the interface
// camera's own projection.
TEST(InterfaceCameraTest, AWorldPointLandsInAScreenCanvasWhereTheInterfaceCameraDrawsIt) {
    Engine game;
    GameObject* world = GameObject::Create("GameplayCamera");
    // From here, tilted down by 45 degrees, the camera looks straight at the origin, so the first
    // point lies at the middle of the view.
    world->transform()->SetPosition({0, 10, -10});
    world->transform()->SetRotation(Quaternion::Euler(45, 0, 0));
    auto* worldCamera = world->AddComponent<engine::Camera>();
    worldCamera->SetOrthographic(true);
    worldCamera->SetOrthographicSize(7);
    world->AddComponent<WorldCamera>();

    GameObject* ui = GameObject::Create("UICamera");
    ui->transform()->SetPosition({0, 0, 9000});
    auto* uiCamera = ui->AddComponent<engine::Camera>();
    uiCamera->SetFarClipPlane(20000);
    ui->AddComponent<UICamera>()->_camera = uiCamera;

    GameObject* screen = GameObject::Create<RectTransform>("Screen");
    auto* canvas = screen->AddComponent<Canvas>();
    ::detail::ScreenScenes::ApplyScreenCanvas(canvas, "Screen");
    // If the canvas were not drawn through a camera, the comparison below would say nothing about
    // the interface camera.
    ASSERT_TRUE(canvas->drawsThroughCamera());
    auto* rect = static_cast<RectTransform*>(screen->transform());

    for (Vector3 point : {Vector3(0, 0, 0), Vector3(3, 2.5f, 4), Vector3(-2, 0, -1)}) {
        SCOPED_TRACE(point.x);
        Vector2 local;
        ASSERT_TRUE(Helpers::WorldToScreenPoint(point, rect, local));
        Vector3 seen = worldCamera->WorldToScreenPoint(point);
        Vector3 drawn = uiCamera->WorldToScreenPoint(rect->TransformPoint({local.x, local.y, 0}));
        // Half a pixel leaves room for float rounding on the way through two cameras.
        EXPECT_NEAR(drawn.x, seen.x, 0.5f);
        EXPECT_NEAR(drawn.y, seen.y, 0.5f);
    }
}

}  // namespace
