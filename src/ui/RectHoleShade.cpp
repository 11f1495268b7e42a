#include "ui/RectHoleShade.h"

#include <algorithm>
#include <limits>

#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"

namespace VantiqTools::UI {

HOUSEDAYS_COMPONENT(RectHoleShade);

namespace {

engine::Rect Grown(engine::Rect rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

}  // namespace

void RectHoleShade::Describe(engine::json::Members<RectHoleShade>& m) {
    m.Inherit<engine::Graphic>()
        .Field("_padding", &RectHoleShade::_padding)
        .Field("_margin", &RectHoleShade::_margin);
}

void RectHoleShade::SetPadding(float padding) {
    _padding = padding;
    RebuildMesh();
}

void RectHoleShade::FocusOn(const engine::RectTransform* target) {
    if (!target) return;
    // Through world space, so the target may sit anywhere under the canvas.
    float inf = std::numeric_limits<float>::infinity();
    engine::Vector2 min(inf, inf), max(-inf, -inf);
    for (const engine::Vector3& corner : target->GetWorldCorners()) {
        engine::Vector3 local = transform()->InverseTransformPoint(corner);
        min = {std::min(min.x, local.x), std::min(min.y, local.y)};
        max = {std::max(max.x, local.x), std::max(max.y, local.y)};
    }
    _focused = {min.x, min.y, max.x - min.x, max.y - min.y};
    RebuildMesh();
}

engine::Rect RectHoleShade::HoleRect() const {
    return Grown(_focused, _padding);
}

engine::Rect RectHoleShade::MarnigRect() const {
    return Grown(_focused, _margin);
}

void RectHoleShade::RebuildMesh() {
    _mesh.clear();
    engine::RectTransform* own = rectTransform();
    if (!own) return;
    engine::Rect view = own->rect();
    engine::Rect hole = HoleRect();
    // The hole clipped to the shade; a hole outside it leaves the whole shade shaded.
    float left = std::clamp(hole.xMin(), view.xMin(), view.xMax());
    float right = std::clamp(hole.xMax(), view.xMin(), view.xMax());
    float bottom = std::clamp(hole.yMin(), view.yMin(), view.yMax());
    float top = std::clamp(hole.yMax(), view.yMin(), view.yMax());
    auto add = [this](float x0, float y0, float x1, float y1) {
        if (x1 > x0 && y1 > y0) _mesh.push_back({x0, y0, x1 - x0, y1 - y0});
    };
    if (right <= left || top <= bottom) {
        add(view.xMin(), view.yMin(), view.xMax(), view.yMax());
        return;
    }
    add(view.xMin(), view.yMin(), view.xMax(), bottom);
    add(view.xMin(), top, view.xMax(), view.yMax());
    add(view.xMin(), bottom, left, top);
    add(right, bottom, view.xMax(), top);
}

}  // namespace VantiqTools::UI
