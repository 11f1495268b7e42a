#pragma once
// Scaling of screen rectangles about their centre or about a pivot point.
#include "platform/Bounds.h"

namespace Tolvar::Extensions {

struct RectExtensions {
    static engine::Rect ScaleSizeBy(engine::Rect rect, float scale);
    // Edges are scaled by `scale` as seen from `pivotPoint`.
    static engine::Rect ScaleSizeBy(engine::Rect rect, float scale, engine::Vector2 pivotPoint);
};

}  // namespace Tolvar::Extensions
