/*
 * Checks how a scene turns into a frame description and, for render textures, into pixels. Tests
 * make cameras, cubes and canvases, then either call BuildRenderFrame and read the passes and
 * overlays it lists, or tick the engine so that a camera paints its texture. Others feed an image
 * item to ImageTriangles or ask for texture sizes that are refused. The screen is set to 540 by
 * 960, which the layout numbers rely on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/BuiltInMaterials.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Rendering.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/UIGeometry.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/InterfaceTestKit.h"

using namespace engine;
using testing_support::CreateCanvas;
using testing_support::CreateRect;

namespace {

// Members are destroyed in reverse order, so the mesh and the log capture go before the engine.
class RenderFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        Screen::SetResolution(540, 960);
        // One unit cube shared by the objects of a test, reaching from -0.5 to 0.5 around each of
        // them.
        cube = Meshes::Build("Cube", {{"Cube", {}, Vector3::one()}});
    }
    Camera* MakeCamera(const std::string& name, float depth, Vector3 position = {0, 0, -10}) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    }
    // The shader name decides which list of the pass a cube lands in: "Unlit" goes to the opaque
    // one, "Transparent" to the blended one.
    MeshRenderer* MakeCube(const std::string& name, Vector3 position, Color color,
                           const std::string& shader = "Unlit") {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(cube);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(MakeBuiltInMaterial(shader, color));
        return renderer;
    }
    static std::vector<std::string> Names(const std::vector<MeshItem>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item.objectName);
        return names;
    }

    Engine engine;
    LogCapture log;
    MeshPtr cube;
};

// Cameras and canvases are made out of order, so the result has to come from sorting. The canvas
// tied to a camera is listed in that camera's pass; the other two become overlays, order 2 before
// 10.
TEST_F(RenderFrameTest, CamerasDrawByDepthAndCanvasesBySortingOrderAfterThem) {
    Camera* front = MakeCamera("Front", 5);
    MakeCamera("Back", -1);
    CreateCanvas("Popup", 10);
    CreateCanvas("Hud", 2);
    CreateCanvas("Through", 0, front);
    RenderFrame frame = BuildRenderFrame(540, 960);
    ASSERT_EQ(frame.screenCameras.size(), 2u);
    EXPECT_EQ(frame.screenCameras[0].name, "Back");
    EXPECT_EQ(frame.screenCameras[1].name, "Front");
    ASSERT_EQ(frame.screenCameras[1].canvases.size(), 1u);
    EXPECT_EQ(frame.screenCameras[1].canvases[0].name, "Through");
    ASSERT_EQ(frame.overlays.size(), 2u);
    EXPECT_EQ(frame.overlays[0].name, "Hud");
    EXPECT_EQ(frame.overlays[1].name, "Popup");
}

// Opaque cubes go nearest first so that the depth test can reject covered pixels. Blended ones go
// farthest first because a blend needs what lies behind it painted already. Far is made before
// Near, so the order of creation would fail the check.
TEST_F(RenderFrameTest, OpaqueGeometryComesFrontToBackTransparentBackToFrontAndTheMaskCulls) {
    Camera* camera = MakeCamera("Main", 0);
    MakeCube("Far", {0, 0, 10}, Color::white());
    MakeCube("Near", {0, 0, 0}, Color::white());
    MakeCube("GlassFar", {1, 0, 8}, Color(1, 1, 1, 0.5f), "Transparent");
    MakeCube("GlassNear", {1, 0, 2}, Color(1, 1, 1, 0.5f), "Transparent");
    MakeCube("Hidden", {0, 1, 0}, Color::white())->gameObject()->SetLayer(8);
    // Clears bit 8 and leaves the others set, so the cube moved to layer 8 drops out of the pass.
    camera->SetCullingMask(~(1 << 8));
    CameraPass pass = BuildRenderFrame(540, 960).screenCameras.front();
    EXPECT_EQ(Names(pass.opaque), (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(Names(pass.transparent), (std::vector<std::string>{"GlassFar", "GlassNear"}));
}

TEST_F(RenderFrameTest, ARedCubeCoversItsRectangleOfARenderTexture) {
    Camera* camera = MakeCamera("Paint", 0);
    camera->SetOrthographic(true);
    // Half the view's height is 1, so 64 pixels cover 2 units, 32 to a unit. The unit cube in the
    // middle therefore fills pixels 16 to 47 both ways.
    camera->SetOrthographicSize(1);
    camera->SetBackgroundColor(Color::black());
    auto texture = RenderTexture::Create("Target", 64, 64);
    ASSERT_NE(texture, nullptr);
    camera->SetTargetTexture(texture);
    MakeCube("Red", {0, 0, 0}, Color(1, 0, 0, 1));
    engine.Tick(0.02f);

    int red = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            Color32 pixel = texture->GetPixel(x, y);
            bool inside = x >= 16 && x < 48 && y >= 16 && y < 48;
            EXPECT_EQ(pixel, inside ? Color32(255, 0, 0, 255) : Color32(0, 0, 0, 255)) << x << "," << y;
            red += pixel.r == 255;
        }
    }
    EXPECT_EQ(red, 32 * 32);
    // One tick gives one render, and the version counts it.
    EXPECT_EQ(texture->version(), 1);
}

TEST_F(RenderFrameTest, NestedCanvasesKeepTheirParentsFadeAndSortByLayerFirst) {
    SortingLayers::Set({"Default", "Popups"});
    Canvas* screen = CreateCanvas("Screen", 50);
    screen->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform* holder = CreateRect("Holder", screen->transform());
    auto* nested = holder->gameObject()->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(60);
    CreateRect("Badge", holder)->gameObject()->AddComponent<Image>();
    Canvas* popup = CreateCanvas("Popup", 0);
    popup->SetSortingLayerName("Popups");
    RenderFrame frame = BuildRenderFrame(540, 960);
    ASSERT_EQ(frame.overlays.size(), 3u);
    EXPECT_EQ(frame.overlays[1].name, "Holder");
    ASSERT_EQ(frame.overlays[1].items.size(), 1u);
    EXPECT_FLOAT_EQ(frame.overlays[1].items[0].color.a, 0.5f)
        << "the screen's fade reaches its nested canvas";
    EXPECT_EQ(frame.overlays[2].name, "Popup") << "a later sorting layer draws on top whatever its order";
    // The layer names are static state, so they are emptied again for the tests that follow.
    SortingLayers::Set({});
}

// The eye at z = -0.2 is inside the cube, which starts at -0.5, and the near plane is at 0. Some
// geometry then lies at or behind the eye, where dividing by depth breaks down. The tick must
// still finish one render.
TEST_F(RenderFrameTest, ADegenerateCameraDrawsNothingWrongIntoItsTexture) {
    Camera* camera = MakeCamera("Broken", 0, {0, 0, -0.2f});
    camera->SetNearClipPlane(0);
    auto texture = RenderTexture::Create("Target", 16, 16);
    camera->SetTargetTexture(texture);
    MakeCube("Close", {0, 0, 0}, Color(1, 0, 0, 1));
    engine.Tick(0.02f);
    EXPECT_EQ(texture->version(), 1);
}

// A refusal gives null and logs one error, here for a side of 0 and for a side of 100000.
TEST_F(RenderFrameTest, ARenderTextureOfNoOrAHugeSizeIsRefused) {
    EXPECT_EQ(RenderTexture::Create("Empty", 0, 64), nullptr);
    EXPECT_EQ(RenderTexture::Create("Huge", 64, 100000), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "is not a size"), 2);
}

// Adds half the cross product of two edges per triangle, made absolute so that winding does not
// matter. Comparing i + 2 with the size, instead of subtracting from the size, keeps an empty list
// from wrapping the unsigned number.
float Area(const std::vector<UIVertex>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vector2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

// The rectangle is 200 by 100, so its area is 20000, and the result may be off by 1 percent, 200.
// Radial90 at 0.5 must cut along the diagonal to leave 10000; a true 45 degree cut from a corner
// would split it 5000 to 15000.
TEST_F(RenderFrameTest, AFilledImageCoversTheShareItsAmountLeaves) {
    UIItem item;
    item.corners = {Vector2(0, 0), Vector2(0, 100), Vector2(200, 100), Vector2(200, 0)};
    item.filled = true;
    struct Case {
        Image::FillMethod method;
        float amount;
        float share;
    };
    for (Case c :
         {Case{Image::FillMethod::Horizontal, 0.25f, 0.25f}, Case{Image::FillMethod::Vertical, 0.6f, 0.6f},
          Case{Image::FillMethod::Radial360, 0.5f, 0.5f}, Case{Image::FillMethod::Radial360, 1, 1},
          Case{Image::FillMethod::Radial90, 0.5f, 0.5f}, Case{Image::FillMethod::Radial180, 1, 1},
          Case{Image::FillMethod::Horizontal, 0, 0}}) {
        item.fillMethod = c.method;
        item.fillAmount = c.amount;
        EXPECT_NEAR(Area(ImageTriangles(item)), 20000 * c.share, 20000 * 0.01f)
            << static_cast<int>(c.method) << " at " << c.amount;
    }
}

// A 300 by 200 box in the middle of the screen has its centre at (270, 480), its left edge at 120
// and its top at 580. y grows upwards, so the top is y plus height.
TEST_F(RenderFrameTest, TextSitsInItsRectangleByItsAlignment) {
    Canvas* canvas = CreateCanvas("Hud", 0);
    RectTransform* box = CreateRect("Label", canvas->transform(), {300, 200});
    auto* text = box->gameObject()->AddComponent<Text>();
    text->SetText("DAY 3");
    text->SetFontSize(40);
    text->SetAlignment(TextAnchor::MiddleCenter);
    // Places the box before the frame reads it. The later change of alignment moves the text
    // within the box and not the box, so no second layout is asked for.
    canvas->UpdateLayout();
    UIItem item = BuildRenderFrame(540, 960).overlays.front().items.front();
    Rect bounds = item.textBounds;
    EXPECT_NEAR(bounds.center().x, 270, 1e-3);
    EXPECT_NEAR(bounds.center().y, 480, 1e-3);
    EXPECT_NEAR(bounds.width, text->preferredWidth(), 1e-3);

    text->SetAlignment(TextAnchor::UpperLeft);
    bounds = BuildRenderFrame(540, 960).overlays.front().items.front().textBounds;
    EXPECT_NEAR(bounds.x, 270 - 150, 1e-3);
    EXPECT_NEAR(bounds.y + bounds.height, 480 + 100, 1e-3);
}

}  // namespace
