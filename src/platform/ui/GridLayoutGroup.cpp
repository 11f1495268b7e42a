/*
 * Computes a grid from the number of active children and places each child in its cell. GridSize
 * turns a count into columns and rows, the preferred sizes turn those into lengths, and SetLayout
 * uses both to find the grid's top left corner and then each cell. Nothing is cached, so a changed
 * field takes effect at the next layout pass. The group is registered with the layout rebuilder
 * only while it is enabled.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {

// How far along the free space the grid sits: 0 at the left (or bottom), 1 at the right (or top).
float HorizontalShare(TextAnchor anchor) {
    // Anchor values run in rows of three, so the remainder picks the column: value 5 gives 2, and
    // so 1.0, the right.
    return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}

float VerticalShare(TextAnchor anchor) {
    // Whole-number division picks the row, counted from the top: value 5 gives 1, and so 0.5, the
    // middle.
    return 1.0f - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}

int CeilDiv(int count, int by) {
    // Rounds up, so a partly filled last line still counts: 7 cells by 3 give 9 / 3 = 3 lines.
    return by <= 0 ? 0 : (count + by - 1) / by;
}

}  // namespace

GridLayoutGroup::GridCount GridLayoutGroup::GridSize(int count) const {
    if (count <= 0) return {};
    int fixed = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            // Fewer children than the fixed number narrow the grid, so alignment works on the
            // columns in use: 2 children with 4 fixed columns make 2 columns and 1 row.
            return {std::min(fixed, count), CeilDiv(count, fixed)};
        case Constraint::FixedRowCount:
            return {CeilDiv(count, fixed), std::min(fixed, count)};
        case Constraint::Flexible:
            break;
    }
    // As many columns as fit the width, at least one.
    float width = 0;
    if (auto* rect = dynamic_cast<const RectTransform*>(transform())) width = rect->rect().width;
    float pitch = cellSize.x + spacing.x;
    // Columns need one spacing fewer than their number, so one is added to the width to make whole
    // pitches: width 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns, where 320 / 110
    // would give 2. The small term added below keeps float rounding from losing a column that just
    // fits.
    float inner = width - static_cast<float>(padding.horizontal()) + spacing.x;
    int columns = pitch > 0 ? static_cast<int>(std::floor(inner / pitch + 1e-3f)) : count;
    columns = std::clamp(columns, 1, count);
    return {columns, CeilDiv(count, columns)};
}

// Counts by the same test SetLayout uses to collect its cells. The two must agree, because
// SetLayout takes the grid's size from the preferred sizes.
int GridLayoutGroup::ActiveChildCount() const {
    int count = 0;
    for (Transform* child : transform()->children())
        if (dynamic_cast<RectTransform*>(child) && child->gameObject()->activeSelf()) ++count;
    return count;
}

float GridLayoutGroup::preferredWidth() const {
    GridCount grid = GridSize(ActiveChildCount());
    float cells = static_cast<float>(grid.columns);
    // Three columns of 100 with spacing 10 and padding 5 on each side give 10 + 300 + 20 = 330.
    // The max keeps an empty group from subtracting a spacing. With a flexible constraint the
    // column count, and so this width, depends on the rectangle's current width.
    return static_cast<float>(padding.horizontal()) + cells * cellSize.x +
           std::max(0.0f, cells - 1) * spacing.x;
}

float GridLayoutGroup::preferredHeight() const {
    GridCount grid = GridSize(ActiveChildCount());
    float cells = static_cast<float>(grid.rows);
    return static_cast<float>(padding.vertical()) + cells * cellSize.y +
           std::max(0.0f, cells - 1) * spacing.y;
}

void GridLayoutGroup::SetLayout() {
    if (!isActiveAndEnabled()) return;
    auto* group = dynamic_cast<RectTransform*>(transform());
    if (!group) return;
    std::vector<RectTransform*> cells;
    for (Transform* child : group->children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (rect && rect->gameObject()->activeSelf()) cells.push_back(rect);
    }
    if (cells.empty()) return;
    GridCount grid = GridSize(static_cast<int>(cells.size()));
    // Filling along the start axis: a horizontal start fills a row before the next.
    int along = startAxis == Axis::Horizontal ? grid.columns : grid.rows;
    along = std::max(1, along);

    Rect area = group->rect();
    float gridWidth = preferredWidth() - static_cast<float>(padding.horizontal());
    float gridHeight = preferredHeight() - static_cast<float>(padding.vertical());
    float innerWidth = area.width - static_cast<float>(padding.horizontal());
    float innerHeight = area.height - static_cast<float>(padding.vertical());
    float left = area.xMin() + static_cast<float>(padding.left) +
                 HorizontalShare(childAlignment) * (innerWidth - gridWidth);
    // Heights are measured down from the top edge, so the share is turned round: an upper anchor
    // has share 1 and moves the grid by nothing.
    float top = area.yMax() - static_cast<float>(padding.top) -
                (1.0f - VerticalShare(childAlignment)) * (innerHeight - gridHeight);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;

    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        // With a horizontal start and 3 columns, child 5 lands in column 2, row 1; with a vertical
        // start and 3 rows, in column 1, row 2.
        int column = startAxis == Axis::Horizontal ? i % along : i / along;
        int row = startAxis == Axis::Horizontal ? i / along : i % along;
        // Mirrors the column, so with 3 columns the first child goes to column 2 and a partly
        // filled row leaves its gap on the left.
        if (fromRight) column = grid.columns - 1 - column;
        if (fromBottom) row = grid.rows - 1 - row;
        RectTransform* rect = cells[i];
        if (rect->rect().size() != cellSize) rect->SetSizeWithCurrentAnchors(cellSize);
        Vector2 pivot = rect->pivot();
        // A child's position is that of its pivot, so the pivot's offset within the cell is added:
        // pivot 0.5 in a cell of 100 lies 50 from the cell's left edge.
        float x = left + static_cast<float>(column) * (cellSize.x + spacing.x) + pivot.x * cellSize.x;
        float y = top - static_cast<float>(row) * (cellSize.y + spacing.y) - (1.0f - pivot.y) * cellSize.y;
        Vector3 at{x, y, rect->localPosition().z};
        if (rect->localPosition() != at) rect->SetLocalPosition(at);
    }
}

void GridLayoutGroup::OnEnable() {
    LayoutRebuilder::AddGroup(this);
}

void GridLayoutGroup::OnDisable() {
    LayoutRebuilder::Remove(this);
}

void GridLayoutGroup::Describe(json::Members<GridLayoutGroup>& m) {
    m.Field("padding", &GridLayoutGroup::padding)
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("childAlignment", &GridLayoutGroup::childAlignment)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

HOUSEDAYS_COMPONENT(GridLayoutGroup);

}  // namespace engine
