#pragma once
// Lays the active children of its object out in a grid of equal cells: every child is sized to the
// cell size and placed inside the padding, `spacing` apart, filling from the start corner along the
// start axis. The number of columns (or rows) is fixed by the constraint, or, when flexible, as many
// as fit the rectangle's width. The grid as a whole sits in the padded area as the child alignment
// says. It places them in the layout pass after the size fitters, and tells a content size fitter on
// its object the size the whole grid needs, so a scroll view's content can grow with its cells.
#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectOffset.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class GridLayoutGroup : public Behaviour, public ILayoutController, public ILayoutElement {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    RectOffset padding;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    struct GridCount {
        int columns = 0;
        int rows = 0;
    };
    // Columns and rows that `count` cells take.
    GridCount GridSize(int count) const;

    void SetLayout() override;
    float preferredWidth() const override;
    float preferredHeight() const override;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(json::Members<GridLayoutGroup>& m);

private:
    int ActiveChildCount() const;
};

}  // namespace engine
