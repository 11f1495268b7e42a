// The grid layout: equal cells placed inside the padding from the start corner along the start axis,
// the count per row or column fixed or fitted to the width, and the size a content fitter reads.
#include "platform/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ContentSizeFitter.h"
#include "support/InterfaceTestKit.h"

using namespace engine;
using namespace testing_support;

namespace {

class GridLayoutGroupTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        canvas = CreateCanvas("canvas", 0);
        // 400 by 300 about its centre: its upper-left corner is (-200, 150).
        area = CreateRect("Grid", canvas->transform(), {400, 300});
        grid = area->gameObject()->AddComponent<GridLayoutGroup>();
        grid->padding = {10, 10, 20, 20};
        grid->cellSize = {100, 50};
        grid->spacing = {10, 5};
        for (int i = 0; i < 5; ++i) cells.push_back(CreateRect("Cell", area, {30, 30}));
    }
    Vector2 At(int cell) const {
        Vector3 p = cells[cell]->localPosition();
        return {p.x, p.y};
    }

    Engine engine;
    Canvas* canvas = nullptr;
    RectTransform* area = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<RectTransform*> cells;
};

TEST_F(GridLayoutGroupTest, CellsFillRowsThatFitTheWidthFromTheUpperLeft) {
    Frames(engine);
    // Three cells of 100 and two gaps of 10 fit 380; the centres start at (-140, 105).
    EXPECT_EQ(cells[0]->rect().size(), Vector2(100, 50)) << "every cell is sized to the grid's cell";
    EXPECT_EQ(At(0), Vector2(-140, 105));
    EXPECT_EQ(At(2), Vector2(80, 105));
    EXPECT_EQ(At(3), Vector2(-140, 50));
    EXPECT_FLOAT_EQ(grid->preferredWidth(), 20 + 3 * 100 + 2 * 10);
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 40 + 2 * 50 + 5);

    // An inactive cell takes no place.
    cells[1]->gameObject()->SetActive(false);
    Frames(engine);
    EXPECT_EQ(At(2), Vector2(-30, 105));
}

TEST_F(GridLayoutGroupTest, AOneRowStripFilledDownwardsGrowsItsContentSideways) {
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    grid->startAxis = GridLayoutGroup::Axis::Vertical;
    area->SetPivot({0, 0.5f});
    auto* fitter = area->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    Frames(engine);
    EXPECT_FLOAT_EQ(area->rect().width, 20 + 5 * 100 + 4 * 10);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(At(i), Vector2(60 + 110.0f * static_cast<float>(i), 105)) << i;

    // From the upper right the first cell is the rightmost.
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    Frames(engine);
    EXPECT_EQ(At(0), Vector2(500, 105));
}

TEST_F(GridLayoutGroupTest, AFixedColumnCountWrapsIntoRows) {
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    Frames(engine);
    EXPECT_EQ(At(1), Vector2(-30, 105));
    EXPECT_EQ(At(4), Vector2(-140, -5));
    EXPECT_FLOAT_EQ(grid->preferredHeight(), 40 + 3 * 50 + 2 * 5);
}

}  // namespace
