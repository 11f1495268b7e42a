#pragma once
// The transform of interface objects: a rectangle placed in its parent's rectangle by anchors
// (fractions of the parent's size), a pivot (a fraction of its own size), an anchored position
// (the pivot's offset from the anchors' reference point) and a size delta (its size beyond the
// distance between the anchors). The local position stays the stored truth; the anchored position
// is read from it. Changing anchors, pivot or size keeps the anchored positions of this rectangle and
// of those below it, and tells every object whose rectangle changed (OnRectTransformDimensionsChange).
// Create interface objects with GameObject::Create<RectTransform>.
#include <array>

#include "platform/Bounds.h"
#include "platform/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The lower-left and upper-right corners' offsets from their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Sets the size along one axis, or both at once, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSizeWithCurrentAnchors(Vector2 size);

    // This rectangle in its own local space: the pivot is at the origin.
    Rect rect() const;
    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent as a rectangle, or null (a root, or a plain transform above).
    RectTransform* parentRect() const;

private:
    template <class Change>
    void Relayout(Change&& change);
    // Where the anchors put the pivot when the anchored position is zero, in the parent's space.
    Vector2 AnchorReference() const;
    void PlaceAnchored(Vector2 value);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
};

}  // namespace engine
