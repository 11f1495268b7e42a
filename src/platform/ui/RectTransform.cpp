/*
 * Sizes are not stored: rect() works them out at each call from the chain of parent rectangles,
 * the anchors and the size delta. Since the local position is what is stored, a change of size or
 * anchors would alter the anchored positions, so the setters for those go through Relayout. It
 * records the subtree, makes the change, writes the anchored positions back and then notifies.
 * Moving a rectangle changes no size and goes straight to PlaceAnchored.
 */
#include "platform/ui/RectTransform.h"

#include <vector>

#include "platform/GameObject.h"

namespace engine {
namespace {

// One rectangle as it was before a change. The plain pointer is last used before the handlers run,
// as they may destroy objects.
struct Placement {
    RectTransform* rect;
    Vector2 anchored;
    Rect area;
};

// Parents come before their children. A plain transform ends the descent: rectangles below it have
// no parent rectangle, so their size does not depend on this one.
void Collect(RectTransform* at, std::vector<Placement>& out) {
    out.push_back({at, at->anchoredPosition(), at->rect()});
    for (Transform* child : at->children()) {
        if (auto* rect = dynamic_cast<RectTransform*>(child)) Collect(rect, out);
    }
}

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

// In a parent 400 wide, anchors 0.25 to 0.75 and a size delta of 20 give a width of 220, and a
// pivot of 0.5 puts xMin at -110. With equal anchors or no parent rectangle the size is the size
// delta itself.
Rect RectTransform::rect() const {
    Vector2 parentSize = parentRect() ? parentRect()->rect().size() : Vector2();
    Vector2 size{parentSize.x * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x,
                 parentSize.y * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y};
    return Rect(-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y);
}

// The pivot picks the point between the two anchors. In a parent whose x runs from -200 to 200,
// anchors 0.25 to 0.75 and a pivot of 0 give 0.25, which is x = -100.
Vector2 RectTransform::AnchorReference() const {
    RectTransform* above = parentRect();
    if (!above) return {};
    Rect area = above->rect();
    Vector2 anchor = Lerp(_anchorMin, _anchorMax, _pivot);
    return {area.x + area.width * anchor.x, area.y + area.height * anchor.y};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 local = localPosition();
    return Vector2(local.x, local.y) - AnchorReference();
}

void RectTransform::PlaceAnchored(Vector2 value) {
    Vector2 at = AnchorReference() + value;
    SetLocalPosition({at.x, at.y, localPosition().z});
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    PlaceAnchored(value);
}

template <class Change>
void RectTransform::Relayout(Change&& change) {
    std::vector<Placement> before;
    Collect(this, before);
    change();
    // The reference points have moved, so the local positions must follow. A child anchored to the
    // right edge at -10 goes from x = 190 to 290 when its centred parent grows from 400 to 600.
    for (auto& placed : before) placed.rect->PlaceAnchored(placed.anchored);
    // Notify only after everything is placed, so a handler sees the finished layout.
    std::vector<Ref<RectTransform>> changed;
    for (auto& placed : before) {
        // The area is in local space, so a rectangle that merely moved is not told.
        if (placed.rect->rect() != placed.area) changed.emplace_back(placed.rect);
    }
    for (auto& rect : changed) {
        // A handler called earlier in this loop may have destroyed this one.
        if (!rect) continue;
        for (Component* component : rect->gameObject()->GetComponents<Component>()) {
            if (component->isActiveAndEnabled()) component->OnRectTransformDimensionsChange();
        }
    }
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Relayout([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Relayout([&] { _anchorMax = value; });
}

void RectTransform::SetPivot(Vector2 value) {
    Relayout([&] { _pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Relayout([&] { _sizeDelta = value; });
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::one() - _pivot);
}

// The upper-right corner stays put: the size gives up the shift and the pivot moves by its (1 -
// pivot) share. With width 100, pivot 0.5 and anchored x 0, moving the offset from -50 to -30
// gives width 80 and anchored x 10, so the right offset is still 50.
void RectTransform::SetOffsetMin(Vector2 value) {
    Vector2 shift = value - offsetMin();
    Vector2 anchored = anchoredPosition() + Vector2::Scale(shift, Vector2::one() - _pivot);
    Relayout([&] { _sizeDelta -= shift; });
    PlaceAnchored(anchored);
}

// The mirror case, with the lower-left corner fixed: the size gains the shift and the pivot moves
// by its own fraction of it.
void RectTransform::SetOffsetMax(Vector2 value) {
    Vector2 shift = value - offsetMax();
    Vector2 anchored = anchoredPosition() + Vector2::Scale(shift, _pivot);
    Relayout([&] { _sizeDelta += shift; });
    PlaceAnchored(anchored);
}

// Solves rect() for the size delta: a width of 300 under a parent of 400 with anchors 0 to 1 needs
// a delta of -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = parentRect() ? parentRect()->rect().size() : Vector2();
    Vector2 delta = _sizeDelta;
    if (axis == Axis::Horizontal) {
        delta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    } else {
        delta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    }
    SetSizeDelta(delta);
}

// Setting both axes together costs one relayout and one round of notifications.
void RectTransform::SetSizeWithCurrentAnchors(Vector2 size) {
    Vector2 parentSize = parentRect() ? parentRect()->rect().size() : Vector2();
    SetSizeDelta(size - Vector2::Scale(parentSize, _anchorMax - _anchorMin));
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    Rect area = rect();
    return {TransformPoint({area.xMin(), area.yMin(), 0}), TransformPoint({area.xMin(), area.yMax(), 0}),
            TransformPoint({area.xMax(), area.yMax(), 0}), TransformPoint({area.xMax(), area.yMin(), 0})};
}

}  // namespace engine
