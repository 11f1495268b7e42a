/*
 * Scales a rectangle by moving its four edges towards or away from a fixed point, the centre by
 * default.
 */
#include "foundation/extensions/RectExtensions.h"

namespace Tolvar::Extensions {

engine::Rect RectExtensions::ScaleSizeBy(engine::Rect rect, float scale) {
    return ScaleSizeBy(rect, scale, rect.center());
}

engine::Rect RectExtensions::ScaleSizeBy(engine::Rect rect, float scale, engine::Vector2 pivotPoint) {
    // With pivot 5 and scale 2, edges 0 and 10 move to -5 and 15, so the width doubles.
    float xMin = (rect.xMin() - pivotPoint.x) * scale + pivotPoint.x;
    float xMax = (rect.xMax() - pivotPoint.x) * scale + pivotPoint.x;
    float yMin = (rect.yMin() - pivotPoint.y) * scale + pivotPoint.y;
    float yMax = (rect.yMax() - pivotPoint.y) * scale + pivotPoint.y;
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

}  // namespace Tolvar::Extensions
