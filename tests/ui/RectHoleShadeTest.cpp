// The tutorial shade: its frame-shaped mesh around the focused rectangle, when the mesh is rebuilt,
// and how the focus calls place the hole.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/render/RenderFrame.h"
#include "platform/ui/Screen.h"
#include "support/InterfaceTestKit.h"
#include "ui/RectHoleShade.h"

using namespace engine;
using namespace testing_support;
using VantiqTools::UI::RectHoleShade;

namespace {

class RectHoleShadeTest : public ::testing::Test {
protected:
    // The shade is stretched over the canvas, so its own coordinates run from -540 to 540 and from
    // -960 to 960. The closing frame builds the first mesh, so later rebuild counts start from a
    // settled state.
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        Screen::SetResolution(1080, 1920);
        Canvas* canvas = CreateCanvas("Canvas", 0);
        shadeRect = CreateRect("Shade", canvas->transform());
        shadeRect->SetAnchorMin({0, 0});
        shadeRect->SetAnchorMax({1, 1});
        shadeRect->SetSizeDelta({0, 0});
        shade = shadeRect->gameObject()->AddComponent<RectHoleShade>();
        shade->SetColor(Color(0, 0, 0, 0.5f));
        Frames(engine);
    }

    Engine engine;
    RectTransform* shadeRect = nullptr;
    RectHoleShade* shade = nullptr;
};

// Half the cross product in x and y, without its sign. Triangles turned the other way therefore
// add to the sum instead of cancelling, which lets the area check notice folds.
float TriangleArea(Vector3 a, Vector3 b, Vector3 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

TEST_F(RectHoleShadeTest, FocusOnACentreAndSizeSetsTheRectangleAroundIt) {
    // The corner is the centre less half the size: 10 - 50 = -40 and 20 - 25 = -5.
    shade->FocusOn(Vector2(10, 20), Vector2(100, 50));
    EXPECT_EQ(shade->FocusedRect(), Rect(-40, -5, 100, 50));
    EXPECT_EQ(shade->FocusedRectCenter(), Vector2(10, 20));

    shade->SetFocusedRectSize({200, 10});  // the lower-left corner stays
    EXPECT_EQ(shade->FocusedRect(), Rect(-40, -5, 200, 10));
    // Moves the corner to keep the size of 200 x 10: 0 - 100 = -100 and 0 - 5 = -5.
    shade->SetFocusedRectCenter({0, 0});  // the size stays
    EXPECT_EQ(shade->FocusedRect(), Rect(-100, -5, 200, 10));
}

TEST_F(RectHoleShadeTest, TheMeshIsTwentyVerticesAndTwentyFourTrianglesFramingTheHole) {
    // Margin and padding go in before the focus, since neither of them causes a rebuild by itself.
    shade->SetMargin(100);
    shade->SetPadding(10);
    shade->FocusOn(Vector2(10, 20), Vector2(100, 50));
    Frames(engine);
    const VertexHelper& mesh = shade->mesh();
    // O is the shade (-540..540, -960..960), M the focused rect grown by 100, P shrunk by 10.
    struct Expected {
        Vector2 position, uv;
    };
    // The focused rect spans -40 to 60 and -5 to 45, so M spans -140 to 160 and -105 to 145, and P
    // spans -30 to 50 and 5 to 35. The corners of M share their uv with those of O, and P sits at
    // 0.5 on both axes, so the texture runs inwards across the band between M and P.
    const Expected vertices[] = {
        {{-540, -960}, {0, 0}},   {{-140, -105}, {0, 0}},    {{-30, 5}, {0.5f, 0.5f}},
        {{-30, -105}, {0.5f, 0}}, {{-140, 5}, {0, 0.5f}},    {{-540, 960}, {0, 1}},
        {{-140, 145}, {0, 1}},    {{-30, 35}, {0.5f, 0.5f}}, {{-140, 35}, {0, 0.5f}},
        {{-30, 145}, {0.5f, 1}},  {{540, 960}, {1, 1}},      {{160, 145}, {1, 1}},
        {{50, 35}, {0.5f, 0.5f}}, {{50, 145}, {0.5f, 1}},    {{160, 35}, {1, 0.5f}},
        {{540, -960}, {1, 0}},    {{160, -105}, {1, 0}},     {{50, 5}, {0.5f, 0.5f}},
        {{50, -105}, {0.5f, 0}},  {{160, 5}, {1, 0.5f}},
    };
    ASSERT_EQ(mesh.currentVertCount(), 20);
    for (int i = 0; i < 20; ++i) {
        const UIMeshVertex& v = mesh.vertices()[static_cast<std::size_t>(i)];
        EXPECT_EQ(v.position, Vector3(vertices[i].position.x, vertices[i].position.y, 0)) << "vertex " << i;
        EXPECT_EQ(v.uv0, vertices[i].uv) << "vertex " << i;
        EXPECT_EQ(v.color, Color32(Color(0, 0, 0, 0.5f))) << "vertex " << i;
    }
    // Three indices for each of the 24 triangles.
    ASSERT_EQ(mesh.currentIndexCount(), 72);
    // The bottom side begins with the trapezoid between O and M, the left side ends with its corner.
    const std::vector<int>& idx = mesh.indices();
    // The two triangles join O's lower corners, 0 and 15, to M's lower corners, 1 and 16.
    EXPECT_EQ(std::vector<int>(idx.begin(), idx.begin() + 6), (std::vector<int>{0, 16, 1, 16, 0, 15}));
    EXPECT_EQ(std::vector<int>(idx.end() - 3, idx.end()), (std::vector<int>{2, 8, 4}));

    // Without folds the triangles tile O less P exactly: no overlaps, no gaps, nothing in the hole.
    float area = 0;
    for (std::size_t t = 0; t < idx.size(); t += 3) {
        area += TriangleArea(mesh.vertices()[static_cast<std::size_t>(idx[t])].position,
                             mesh.vertices()[static_cast<std::size_t>(idx[t + 1])].position,
                             mesh.vertices()[static_cast<std::size_t>(idx[t + 2])].position);
    }
    // The full shade less the hole of 80 x 30: 2073600 - 2400 = 2071200. An overlap would make the
    // sum larger and a gap would make it smaller.
    EXPECT_NEAR(area, 1080.0f * 1920.0f - 80.0f * 30.0f, 1.0f);

    // The frame draws the mesh in screen pixels with the plain white texture when none is set.
    RenderFrame frame = BuildRenderFrame(1080, 1920);
    ASSERT_EQ(frame.overlays.size(), 1u);
    ASSERT_EQ(frame.overlays[0].items.size(), 1u);
    const UIItem& item = frame.overlays[0].items[0];
    EXPECT_EQ(item.kind, UIItem::Kind::Mesh);
    ASSERT_EQ(item.triangles.size(), 72u);
    EXPECT_EQ(item.triangles[0].position, Vector2(0, 0));
    // This is vertex 16, at (160, -105), moved by half the screen so that the origin is the
    // lower-left corner: (700, 855).
    EXPECT_EQ(item.triangles[1].position, Vector2(540 + 160, 960 - 105));
    // The qualified name calls the base class's version directly, past any override in the shade.
    EXPECT_EQ(item.texture, shade->MaskableGraphic::mainTexture());
}

// Focus calls mark the mesh as stale and the frame rebuilds it, so two calls in one frame cost one
// rebuild, with the last rectangle.
TEST_F(RectHoleShadeTest, TheMeshIsRebuiltOnceAFrameAfterFocusButNotForMarginOrPaddingAlone) {
    int before = shade->rebuildCount();
    shade->FocusOn(Rect(0, 0, 10, 10));
    shade->FocusOn(Rect(0, 0, 20, 20));
    EXPECT_TRUE(shade->verticesDirty()) << "waits for the frame";
    Frames(engine);
    EXPECT_EQ(shade->rebuildCount(), before + 1);
    // Vertex 2 is the lower-left corner of the hole, which makes it the one to watch for the focus
    // and the padding.
    EXPECT_EQ(shade->mesh().vertices()[2].position, Vector3(0, 0, 0));

    shade->SetMargin(5);
    shade->SetPadding(5);
    Frames(engine);
    EXPECT_EQ(shade->rebuildCount(), before + 1);
    EXPECT_EQ(shade->mesh().vertices()[2].position, Vector3(0, 0, 0)) << "the picture waits for a focus";

    // A new size from the layout is in the same frame's mesh.
    shadeRect->SetSizeDelta({-80, 0});
    Frames(engine);
    EXPECT_EQ(shade->rebuildCount(), before + 2);
    EXPECT_EQ(shade->mesh().vertices()[0].position, Vector3(-500, -960, 0));
    // The resize rebuilds with all current values, so the padding of 5 set earlier shows up now.
    // The width is 1080 - 80 = 1000, which puts the left edge at -500.
    EXPECT_EQ(shade->mesh().vertices()[2].position, Vector3(5, 5, 0));
}

TEST_F(RectHoleShadeTest, OnlyANewTextureRefreshesTheMaterial) {
    auto texture = std::make_shared<Texture>("HoleEdge", 64, 64);
    shade->SetTexture(texture);
    EXPECT_TRUE(shade->materialDirty());
    EXPECT_EQ(shade->mainTexture(), texture);
    Frames(engine);
    // A new focus changes the vertices alone; the material must stay as it is after the frame has
    // cleared its mark.
    shade->SetFocusedRect(Rect(1, 1, 1, 1));
    Frames(engine);
    EXPECT_FALSE(shade->materialDirty());
    // Setting the texture it already has must not mark the material again.
    shade->SetTexture(texture);
    EXPECT_FALSE(shade->materialDirty());
}

// The target's scale counts: 200 x 100 at scale 2 covers 400 x 200 around (100, -300), so the
// corner is at (-100, -400).
TEST_F(RectHoleShadeTest, FocusOnAnInterfaceNodeGoesThroughWorldSpaceAndOtherNodesMoveOnlyTheCentre) {
    RectTransform* target = CreateRect("Button", shadeRect->parent(), {200, 100}, {100, -300});
    target->SetLocalScale({2, 2, 1});
    shade->FocusOn(target);
    EXPECT_EQ(shade->FocusedRect(), Rect(-100, -400, 400, 200));

    Transform* prop = GameObject::Create("Lamp")->transform();
    // A point given in the shade's own space and carried out to the world, so the way back must
    // give (30, 40), with the depth of 77 dropped.
    prop->SetPosition(shadeRect->TransformPoint({30, 40, 77}));
    shade->FocusOn(prop);
    EXPECT_EQ(shade->FocusedRectCenter(), Vector2(30, 40));
    EXPECT_EQ(shade->FocusedRectSize(), Vector2(400, 200)) << "the size stays";

    // The cast gives the null a Transform type, so the compiler can choose among the FocusOn
    // overloads. A null target leaves the focus where it was.
    shade->FocusOn(static_cast<Transform*>(nullptr));
    EXPECT_EQ(shade->FocusedRectCenter(), Vector2(30, 40));
}

}  // namespace
