// The layout and gesture helpers: fitting a panel to the safe area, telling swipes from drags, the
// grid-snapping glide of a scroll view, and the two-pass blur of a camera's picture.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Camera.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Screen.h"
#include "support/InterfaceTestKit.h"
#include "ui/PostprocessingBlur.h"
#include "ui/SafeAreaCanvas.h"
#include "ui/ScrollGridSnapping.h"
#include "ui/UISwipeGestureHandler.h"

using namespace engine;
using namespace testing_support;

namespace {

class LayoutHelpersTest : public ::testing::Test {
protected:
    // The resolution is set before the canvas exists, and one frame lets the canvas take its size
    // of 1080 x 1920 before a test measures against it.
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        Screen::SetResolution(1080, 1920);
        canvas = CreateCanvas("Canvas", 0);
        Frames(engine);
    }

    static PointerEventData At(Vector2 position) {
        PointerEventData data;
        data.position = position;
        return data;
    }

    Engine engine;
    Canvas* canvas = nullptr;
};

// The four numbers in negate give pixels back at the left, top, right and bottom, in that order.
// For the notch, the safe top of 1840 plus 30 makes 1870 of 1920; for the rounded corners, left 40
// - 10 = 30 and right 1040 + 20 = 1060 of 1080.
TEST_F(LayoutHelpersTest, SafeAreaAnchorsGiveBackPixelsButNeverPassTheScreen) {
    struct Case {
        const char* name;
        Rect safeArea;
        Vector4 negate;
        Vector2 anchorMin, anchorMax;
    };
    const Case cases[] = {
        {"whole screen: as it is", {0, 0, 1080, 1920}, {50, 50, 50, 50}, {0, 0}, {1, 1}},
        {"notch of 80 at the top, 30 back", {0, 0, 1080, 1840}, {0, 30, 0, 0}, {0, 0}, {1, 1870 / 1920.0f}},
        {"growth stops at the edges", {20, 40, 1040, 1800}, {100, 500, 100, 100}, {0, 0}, {1, 1}},
        {"rounded corners left and right",
         {40, 0, 1000, 1920},
         {10, 0, 20, 0},
         {30 / 1080.0f, 0},
         {1060 / 1080.0f, 1}},
    };
    for (const Case& c : cases) {
        // The safe area is global to the screen, so each case sets it before its own fresh panel
        // is fitted.
        Screen::SetSafeArea(c.safeArea);
        RectTransform* panel = CreateRect("SafeZone", canvas->transform());
        auto* fitter = GameObject::Create("SafeArea")->AddComponent<SafeAreaCanvas>();
        fitter->_canvas = canvas;
        fitter->_safeZonePanel = panel;
        fitter->_negateSafeZoneBy = c.negate;
        fitter->ApplySafeArea();
        EXPECT_NEAR(panel->anchorMin().x, c.anchorMin.x, 1e-6f) << c.name;
        EXPECT_NEAR(panel->anchorMin().y, c.anchorMin.y, 1e-6f) << c.name;
        EXPECT_NEAR(panel->anchorMax().x, c.anchorMax.x, 1e-6f) << c.name;
        EXPECT_NEAR(panel->anchorMax().y, c.anchorMax.y, 1e-6f) << c.name;
    }
}

TEST_F(LayoutHelpersTest, SafeAreaWaitsAFrameWhenAskedAndLeavesAnchorsOfACanvasWithoutPixels) {
    Screen::SetSafeArea({0, 0, 1080, 1840});
    RectTransform* panel = CreateRect("SafeZone", canvas->transform());
    GameObject* holder = GameObject::Create("SafeArea");
    // Switched off while the fields are filled in, so that the component's start runs with the
    // canvas, the panel and the flag already set.
    holder->SetActive(false);
    auto* fitter = holder->AddComponent<SafeAreaCanvas>();
    fitter->_canvas = canvas;
    fitter->_safeZonePanel = panel;
    fitter->_callInStart = true;
    holder->SetActive(true);
    Frames(engine);  // the start
    // Still the anchors the panel was created with: the frame of the start itself must not fit it
    // yet.
    EXPECT_EQ(panel->anchorMax(), Vector2(0.5f, 0.5f));
    Frames(engine);
    EXPECT_EQ(panel->anchorMax(), Vector2(1, 1840 / 1920.0f));

    // A world canvas has no pixel rect: dividing by it would give anchors of infinity.
    canvas->SetRenderMode(RenderMode::WorldSpace);
    // A value that no fitting would give, so any write to the anchors shows up.
    panel->SetAnchorMax({0.7f, 0.7f});
    fitter->ApplySafeArea();
    EXPECT_EQ(panel->anchorMax(), Vector2(0.7f, 0.7f));
}

TEST_F(LayoutHelpersTest, OnlyQuickLongDragsAreSwipes) {
    struct Case {
        const char* name;
        Vector2 way;
        float seconds;
        bool usedBefore;
        std::vector<Vector2> swipes;
    };
    const Case cases[] = {
        {"150 px right in 0.1 s", {150, 0}, 0.1f, false, {{1, 0}}},
        {"the same over 0.25 s", {150, 0}, 0.25f, false, {}},
        {"90 px", {90, 0}, 0.1f, false, {}},
        {"down and a little left", {-50, -200}, 0.1f, false, {{0, -1}}},
        {"diagonal: both axes", {150, 150}, 0.1f, false, {{1, 1}}},
        {"used by another handler", {150, 0}, 0.1f, true, {}},
    };
    auto* swipe =
        CreateRect("Album", canvas->transform())->gameObject()->AddComponent<UISwipeGestureHandler>();
    std::vector<Vector2> heard;
    swipe->Swiped.Add([&](Vector2 direction) { heard.push_back(direction); });
    for (const Case& c : cases) {
        // One handler and one list serve every case, so what the last case heard must go first.
        heard.clear();
        PointerEventData begin = At({500, 900});
        swipe->OnBeginDrag(begin);
        EXPECT_TRUE(begin.used());
        // A single frame as long as the case's time is all that passes between the begin and the
        // end of the drag.
        Frames(engine, 1, c.seconds);
        PointerEventData end = At(Vector2(500, 900) + c.way);
        // Marked before the handler sees it, as if another handler had already dealt with the
        // release.
        if (c.usedBefore) end.Use();
        swipe->OnEndDrag(end);
        EXPECT_EQ(heard, c.swipes) << c.name;
    }
}

class GridSnappingTest : public LayoutHelpersTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it makes the canvas that the scroll view is put on.
        LayoutHelpersTest::SetUp();
        RectTransform* view = CreateRect("Scroll", canvas->transform(), {600, 600});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        // Switched on explicitly so that the first test can see the snapping switch it off.
        scroll->SetInertia(true);
        // Content of 2000 in a view of 600 can scroll from 0 to -1400 along x; the heights are
        // equal, so y has no room.
        content = CreateRect("Content", view, {2000, 600});
        scroll->SetContent(content);
        grid = content->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {180, 180};
        grid->spacing = {20, 20};
        snapping = view->gameObject()->AddComponent<ScrollGridSnapping>();
        snapping->_gridLayout = grid;
        Frames(engine);
    }

    // A drag whose last step before the release is `last`.
    void Fling(Vector2 last) {
        PointerEventData begin = At({500, 900});
        snapping->OnBeginDrag(begin);
        PointerEventData drag = At({500, 900});
        snapping->OnDrag(drag);
        // The begin and the drag share one point, so the whole offset falls in the last step,
        // which sets the speed of the glide.
        PointerEventData end = At(Vector2(500, 900) + last);
        snapping->OnEndDrag(end);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    GridLayoutGroup* grid = nullptr;
    ScrollGridSnapping* snapping = nullptr;
};

TEST_F(GridSnappingTest, AGlideEndsOnTheNearestGridLineInRangeAfterOneSecond) {
    EXPECT_FALSE(scroll->inertia()) << "the snapping takes the scroll view's own glide over";
    EXPECT_EQ(snapping->GetCellSizeWithSpacing(), Vector2(200, 200));
    // Rounds each axis to the nearest multiple of 200: -530 is 2.65 cells and goes to -600, while
    // 90 is 0.45 and goes to 0.
    EXPECT_EQ(snapping->GetNearestPosition({-530, 90}), Vector2(-600, 0));
    EXPECT_EQ(snapping->GetNearestPosition({-501, 110}), Vector2(-600, 200));

    content->SetAnchoredPosition({-330, 0});
    Fling({-10, 0});  // 20 times 10 px: to -530, the line at -600
    // Thirty frames are half of the one-second glide. The way is 270 long, so 90 percent of it
    // means being past -573.
    Frames(engine, 30);
    float half = content->anchoredPosition().x;
    EXPECT_LT(half, -330 - 270 * 0.9f) << "eased out: most of the way in the first half";
    EXPECT_GT(half, -600);
    // One frame more than the full second, so that rounding in the summed frame times cannot leave
    // the glide just short of its end.
    Frames(engine, 31);
    EXPECT_EQ(content->anchoredPosition(), Vector2(-600, 0));
    EXPECT_FALSE(snapping->Gliding());

    // Far past the end stops at the end of the range (content 2000 in a view of 600).
    Fling({-200, 0});
    Frames(engine, 61);
    // The fling aims at -600 - 20 * 200 = -4600, which the range cuts to 600 - 2000 = -1400.
    EXPECT_EQ(content->anchoredPosition(), Vector2(-1400, 0));
}

TEST_F(GridSnappingTest, ANewDragStopsAGlideWhereItIs) {
    content->SetAnchoredPosition({-330, 0});
    Fling({-10, 0});
    Frames(engine, 10);
    Vector2 stopped = content->anchoredPosition();
    PointerEventData begin = At({500, 900});
    snapping->OnBeginDrag(begin);
    // Long enough for the old glide to have finished, so an unchanged position means it was
    // dropped and not just delayed.
    Frames(engine, 60);
    EXPECT_EQ(content->anchoredPosition(), stopped);
}

TEST_F(GridSnappingTest, ContentSmallerThanItsViewAndNoGridGlideInsideTheRange) {
    // Content 300 high in a view of 600: no room to scroll upwards, so it goes back to 0 instead of
    // being clamped into the range [0, -300].
    content->SetSizeWithCurrentAnchors({2000, 300});
    content->SetAnchoredPosition({-400, 40});
    // Aims at 40 + 20 * 5 = 140, whose nearest line is 200; with no room to scroll, y ends at 0,
    // and x stays on its line at -400.
    Fling({0, 5});
    Frames(engine, 61);
    EXPECT_EQ(content->anchoredPosition(), Vector2(-400, 0));

    // Without a grid the glide ends where the fling takes it, in range.
    snapping->_gridLayout = nullptr;
    EXPECT_EQ(snapping->GetCellSize(), Vector2());
    // From -400 by 20 * -7 to -540. With the grid this would have been rounded to -600, so the
    // exact value shows that no snapping took place.
    Fling({-7, 0});
    Frames(engine, 61);
    EXPECT_EQ(content->anchoredPosition(), Vector2(-540, 0));
}

// An opaque black picture with the given texels white. Points are (x, y) in rows of the given
// width and must lie inside the picture, as nothing here checks them.
RenderTexturePtr Picture(int width, int height, std::vector<std::pair<int, int>> lit) {
    RenderTexturePtr texture = RenderTexture::Create("Picture", width, height);
    for (Color32& texel : texture->MutablePixels()) texel = Color32(0, 0, 0, 255);
    for (auto [x, y] : lit)
        texture->MutablePixels()[static_cast<std::size_t>(y * width + x)] = Color32(255, 255, 255, 255);
    return texture;
}

// Each pass averages five texels along one axis. One white texel becomes 255 / 5 = 51 over five
// neighbours, then 10 over a square of 5 x 5.
TEST_F(LayoutHelpersTest, TheBlurSpreadsATexelOverFiveAlongEachAxisInTurn) {
    auto* blur = GameObject::Create("UICamera")->AddComponent<PostprocessingBlur>();
    ASSERT_EQ(blur->PostprocessMaterial->shaderName(), "UI/Blur");

    // Pass 0 alone is horizontal, and repeats the edge texel past the end of a row.
    RenderTexturePtr source = Picture(7, 7, {{3, 3}, {0, 0}});
    RenderTexturePtr across = RenderTexture::Create("Across", 7, 7);
    Graphics::Blit(source, across, blur->PostprocessMaterial, 0);
    // Two texels left of the lit one is the last that the five taps reach; x = 6 is three away and
    // stays black, as does another row.
    EXPECT_EQ(across->GetPixel(1, 3).r, 51);
    EXPECT_EQ(across->GetPixel(6, 3).r, 0);
    EXPECT_EQ(across->GetPixel(3, 1).r, 0);
    // The taps at -2, -1 and 0 all read the lit corner, which makes 3 * 51 = 153.
    EXPECT_EQ(across->GetPixel(0, 0).r, 153) << "three taps on the edge texel";
    EXPECT_EQ(across->GetPixel(0, 0).a, 255);

    RenderTexturePtr single = Picture(7, 7, {{3, 3}});
    RenderTexturePtr destination = Picture(7, 7, {});
    blur->OnRenderImage(single, destination);
    // The lit texel at (3, 3) reaches 1 to 5 on both axes, so (1, 5) is a corner of the square,
    // and (0, 3) and (3, 6) lie just outside it.
    EXPECT_EQ(destination->GetPixel(3, 3).r, 10);  // 255 / 5 / 5
    EXPECT_EQ(destination->GetPixel(1, 5).g, 10);
    EXPECT_EQ(destination->GetPixel(0, 3).r, 0);
    EXPECT_EQ(destination->GetPixel(3, 6).r, 0);

    blur->OnRenderImage(nullptr, destination);
    EXPECT_EQ(destination->GetPixel(3, 3).r, 10) << "nothing to blur leaves the picture";
}

TEST_F(LayoutHelpersTest, ABlurOnACameraBlursWhatTheCameraRendersIntoItsTarget) {
    GameObject* object = GameObject::Create("PanelCamera");
    auto* camera = object->AddComponent<Camera>();
    RenderTexturePtr target = Picture(7, 7, {{3, 3}});
    camera->SetTargetTexture(target);
    camera->SetClearFlags(CameraClearFlags::Nothing);  // the lit texel stays in what it renders
    object->AddComponent<PostprocessingBlur>();
    // A screen camera's picture has nowhere to go headless: its blur leaves it alone.
    GameObject::Create("ScreenCamera")
        ->AddComponent<Camera>()
        ->gameObject()
        ->AddComponent<PostprocessingBlur>();

    // Rendering happens within the tick, and the blur must end up in the target itself, with the
    // same values as the direct call in the test above.
    engine.Tick(0.02f);
    EXPECT_EQ(target->GetPixel(3, 3).r, 10);
    EXPECT_EQ(target->GetPixel(5, 1).r, 10);
    EXPECT_EQ(target->GetPixel(0, 3).r, 0);
}

}  // namespace
