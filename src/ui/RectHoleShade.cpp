/*
 * Holds a focused rectangle in local space and draws the shade around it as a frame of 20 vertices
 * and 24 triangles. The focus calls convert their input to that space and end in SetFocusedRect,
 * which stores it and marks the mesh for rebuilding. OnPopulateMesh then derives the margin and
 * padding rectangles afresh from the stored values.
 */
#include "ui/RectHoleShade.h"

#include <utility>

#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"
#include "platform/json/ValueTraits.h"

namespace VantiqTools::UI {

HOUSEDAYS_COMPONENT(RectHoleShade);

namespace {

// A rectangle with x = 100 and width 50 grown by 10 gets x = 90 and width 70. A negative amount
// shrinks it, which is how PaddingRect uses it.
engine::Rect Grown(engine::Rect rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// A rectangle of the size whose centre is at `center`.
engine::Rect Centered(engine::Vector2 center, engine::Vector2 size) {
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

}  // namespace

void RectHoleShade::Describe(engine::json::Members<RectHoleShade>& m) {
    m.Inherit<engine::MaskableGraphic>()
        .Field("_rect", &RectHoleShade::_rect)
        .Field("_margin", &RectHoleShade::_margin)
        .Field("_padding", &RectHoleShade::_padding);
}

void RectHoleShade::SetTexture(engine::TexturePtr texture) {
    if (texture == _texture) return;
    _texture = std::move(texture);
    SetMaterialDirty();
}

void RectHoleShade::SetFocusedRect(engine::Rect rect) {
    _rect = rect;
    SetVerticesDirty();
}

void RectHoleShade::SetFocusedRectCenter(engine::Vector2 center) {
    SetFocusedRect(Centered(center, _rect.size()));
}

void RectHoleShade::SetFocusedRectSize(engine::Vector2 size) {
    SetFocusedRect({_rect.x, _rect.y, size.x, size.y});
}

engine::Rect RectHoleShade::MarnigRect() const {
    return Grown(_rect, _margin);
}

engine::Rect RectHoleShade::PaddingRect() const {
    return Grown(_rect, -_padding);
}

void RectHoleShade::FocusOn(engine::Vector2 center, engine::Vector2 size) {
    SetFocusedRect(Centered(center, size));
}

void RectHoleShade::FocusOn(const engine::Transform* target) {
    if (!target) return;
    if (const auto* rect = dynamic_cast<const engine::RectTransform*>(target)) {
        engine::Rect local = rect->rect();
        // The size is transformed as a direction, so the node's position is not added to it; the
        // centre is a point and does take the position.
        engine::Vector3 size = rect->TransformVector({local.width, local.height, 0});
        engine::Vector3 center = rect->TransformPoint({local.center().x, local.center().y, 0});
        SetFocusedRect(GetLocalRectFromWorldRect(Centered({center.x, center.y}, {size.x, size.y})));
        return;
    }
    engine::Vector3 at = target->position();
    at.z = 0;
    engine::Vector3 local = transform()->InverseTransformPoint(at);
    SetFocusedRectCenter({local.x, local.y});
}

engine::Rect RectHoleShade::GetLocalRectFromWorldRect(engine::Rect world) const {
    engine::Vector3 size = transform()->InverseTransformVector({world.width, world.height, 0});
    engine::Vector3 center = transform()->InverseTransformPoint({world.center().x, world.center().y, 0});
    return Centered({center.x, center.y}, {size.x, size.y});
}

engine::TexturePtr RectHoleShade::mainTexture() const {
    // Without a texture of its own the shade draws with the base class's.
    return _texture ? _texture : MaskableGraphic::mainTexture();
}

void RectHoleShade::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    engine::RectTransform* own = rectTransform();
    engine::Rect o = own ? own->rect() : engine::Rect();
    engine::Rect m = MarnigRect();
    // With a padding of 0 this is the focused rectangle itself, so the whole fade lies outside it.
    engine::Rect p = PaddingRect();
    engine::Color32 tint(color());
    auto add = [&](float x, float y, float u, float v) { vh.AddVert({x, y, 0}, tint, {u, v}); };
    // Five vertices per corner, in the order bottom left, top left, top right, bottom right: the
    // corner of O, of M, of P, then two points on M's edges in line with P. O and M share texture
    // coordinates at a corner, so the area between them repeats the texture's border, while P's
    // corners all take its middle.
    add(o.xMin(), o.yMin(), 0, 0);
    add(m.xMin(), m.yMin(), 0, 0);
    add(p.xMin(), p.yMin(), 0.5f, 0.5f);
    add(p.xMin(), m.yMin(), 0.5f, 0);
    add(m.xMin(), p.yMin(), 0, 0.5f);
    add(o.xMin(), o.yMax(), 0, 1);
    add(m.xMin(), m.yMax(), 0, 1);
    add(p.xMin(), p.yMax(), 0.5f, 0.5f);
    // The two edge points come in the opposite order here and in the top right corner: first the
    // one on M's vertical edge, then the one on its horizontal edge. The indices passed to side
    // below rely on this.
    add(m.xMin(), p.yMax(), 0, 0.5f);
    add(p.xMin(), m.yMax(), 0.5f, 1);
    add(o.xMax(), o.yMax(), 1, 1);
    add(m.xMax(), m.yMax(), 1, 1);
    add(p.xMax(), p.yMax(), 0.5f, 0.5f);
    add(p.xMax(), m.yMax(), 0.5f, 1);
    add(m.xMax(), p.yMax(), 1, 0.5f);
    add(o.xMax(), o.yMin(), 1, 0);
    add(m.xMax(), m.yMin(), 1, 0);
    add(p.xMax(), p.yMin(), 0.5f, 0.5f);
    add(p.xMax(), m.yMin(), 0.5f, 0);
    add(m.xMax(), p.yMin(), 1, 0.5f);

    // One side of the frame: the trapezoid between O and M, the edge strip and the corner halves
    // between M and P.
    auto side = [&vh](int a0, int a1, int a2, int a3, int b0, int b1, int b2, int b3) {
        // The a indices belong to one corner and the b indices to the next: O, M, P and the edge
        // point on this side. The first two triangles fill the trapezoid, the third and fourth the
        // corner halves, the last two the strip.
        vh.AddTriangle(a0, b1, a1);
        vh.AddTriangle(b1, a0, b0);
        vh.AddTriangle(a1, a3, a2);
        vh.AddTriangle(b1, b2, b3);
        vh.AddTriangle(a3, b2, a2);
        vh.AddTriangle(b2, a3, b3);
    };
    // Each corner square between M and P is cut along its diagonal and shared by two sides. At the
    // bottom left, this call draws triangle 1, 3, 2 and the left side draws 1, 2, 4.
    side(0, 1, 2, 3, 15, 16, 17, 18);      // bottom
    side(15, 16, 17, 19, 10, 11, 12, 14);  // right
    side(10, 11, 12, 13, 5, 6, 7, 9);      // top
    side(5, 6, 7, 8, 0, 1, 2, 4);          // left
}

}  // namespace VantiqTools::UI
