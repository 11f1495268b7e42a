#pragma once
// A scroll view: dragging moves its content inside the viewport along the allowed axes. Clamped
// content never leaves the viewport's edges; elastic content may be dragged past them and is put
// back at the edge when the drag ends; unrestricted content goes anywhere. The normalized position
// is 0 at the left or bottom end and 1 at the right or top end of the scroll range. With inertia on
// (off unless a scene switches it on, as the game's scroll views always were), released content glides on at
// the speed it was dragged, slowing by the deceleration rate (the share of speed left after a second of
// unscaled time) until it is below a pixel a second.
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<ScrollRect>& m);
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Event<Vector2> onValueChanged;

    RectTransform* content() const { return _content.get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The visible area; the scroll view's own rectangle when none is set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    MovementType movementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    bool inertia() const { return _inertia; }
    // Off also stops a glide under way.
    void SetInertia(bool value);
    float decelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    Vector2 velocity() const { return _velocity; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void LateUpdate() override;

private:
    struct Extents {
        Vector2 contentMin, contentMax, viewMin, viewMax;
    };
    // Content and viewport rectangles in the viewport's space.
    bool Measure(Extents& extents) const;
    // How far the content may move from where it is, per axis, before an edge comes inside.
    Vector2 ClampOffset(Vector2 anchored) const;
    void MoveContent(Vector2 anchored);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    bool _inertia = false;
    float _decelerationRate = 0.135f;
    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
};

}  // namespace engine
