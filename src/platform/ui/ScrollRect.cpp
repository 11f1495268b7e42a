/*
 * Turns pointer drags into movement of the content's anchored position, measured in the viewport's
 * space. The drag handlers record where the pointer and content started, move the content by the
 * pointer's offset and keep the resulting velocity, which LateUpdate uses up as a glide after
 * release. Drags, glides and normalized positions all pass through MoveContent, which holds locked
 * axes, applies the clamp and raises the event. OnDrag has no effect until OnBeginDrag has
 * succeeded.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
    if (_viewport) return _viewport.get();
    // Null when the scroll view's transform is not a RectTransform, so callers check the result.
    return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::Measure(Extents& extents) const {
    RectTransform* view = viewport();
    if (!_content || !view) return false;
    Rect viewArea = view->rect();
    extents.viewMin = viewArea.position();
    extents.viewMax = viewArea.position() + viewArea.size();
    // The corners go through world space because content may be scaled or rotated against the
    // viewport; the box around all of them is what gets compared.
    auto corners = _content->GetWorldCorners();
    Vector3 lo = view->InverseTransformPoint(corners[0]);
    Vector3 hi = lo;
    for (const Vector3& corner : corners) {
        Vector3 local = view->InverseTransformPoint(corner);
        lo = Vector3::Min(lo, local);
        hi = Vector3::Max(hi, local);
    }
    extents.contentMin = Vector2(lo.x, lo.y);
    extents.contentMax = Vector2(hi.x, hi.y);
    return true;
}

// Tries the position out: the content is moved there, measured and put back before returning, with
// no event raised. The result is the correction to add to the given position, not a position. With
// a view of 0 to 100, content that would span 10 to 310 yields -10, and content spanning -20 to
// 280 yields 0.
Vector2 ScrollRect::ClampOffset(Vector2 anchored) const {
    Extents e;
    Vector2 saved = _content ? _content->anchoredPosition() : Vector2();
    if (!_content) return {};
    _content->SetAnchoredPosition(anchored);
    bool measured = Measure(e);
    _content->SetAnchoredPosition(saved);
    if (!measured) return {};
    auto axis = [](float contentMin, float contentMax, float viewMin, float viewMax) {
        // Content smaller than the view stays inside it; larger content leaves no gap at either end.
        bool smaller = contentMax - contentMin <= viewMax - viewMin;
        if (smaller ? contentMin < viewMin : contentMin > viewMin) return viewMin - contentMin;
        if (smaller ? contentMax > viewMax : contentMax < viewMax) return viewMax - contentMax;
        return 0.0f;
    };
    return {axis(e.contentMin.x, e.contentMax.x, e.viewMin.x, e.viewMax.x),
            axis(e.contentMin.y, e.contentMax.y, e.viewMin.y, e.viewMax.y)};
}

void ScrollRect::MoveContent(Vector2 anchored) {
    if (!_content) return;
    Vector2 before = _content->anchoredPosition();
    // A locked axis keeps its present coordinate, whatever the caller asked for.
    if (!_horizontal) anchored.x = before.x;
    if (!_vertical) anchored.y = before.y;
    if (_movementType == MovementType::Clamped) anchored += ClampOffset(anchored);
    // An unchanged position raises no event, so dragging against a clamped edge stays silent.
    if (anchored == before) return;
    _content->SetAnchoredPosition(anchored);
    onValueChanged.Raise(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    Extents e;
    if (!Measure(e)) return {};
    auto axis = [](float contentMin, float contentMax, float viewMin, float viewMax) {
        // The range is the length that can be scrolled. Content 300 long in a view of 100 has a
        // range of 200; with its low edge 50 below the view's, the position is 50 / 200 = 0.25.
        float range = (contentMax - contentMin) - (viewMax - viewMin);
        // Content that fits has no range to divide by, so the answer is one end or the other.
        if (range <= 0.0f) return contentMin > viewMin ? 1.0f : 0.0f;
        return (viewMin - contentMin) / range;
    };
    return {axis(e.contentMin.x, e.contentMax.x, e.viewMin.x, e.viewMax.x),
            axis(e.contentMin.y, e.contentMax.y, e.viewMin.y, e.viewMax.y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    Extents e;
    if (!Measure(e)) return;
    Vector2 anchored = _content->anchoredPosition();
    auto axis = [](float wanted, float contentMin, float contentMax, float viewMin, float viewMax) {
        float range = (contentMax - contentMin) - (viewMax - viewMin);
        // The inverse of normalizedPosition: 0.25 of a 200 range puts the low edge 50 below the
        // view's. A negative range counts as 0, which lines up the low edges.
        float target = viewMin - wanted * std::max(range, 0.0f);
        return target - contentMin;  // how far the content's low edge must move
    };
    // Moving the content by d in the viewport's space moves its anchored position by d when the
    // content sits directly in the viewport, which is how scroll views are built.
    anchored.x += axis(value.x, e.contentMin.x, e.contentMax.x, e.viewMin.x, e.viewMax.x);
    anchored.y += axis(value.y, e.contentMin.y, e.contentMax.y, e.viewMin.y, e.viewMax.y);
    MoveContent(anchored);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedPosition({value, verticalNormalizedPosition()});
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition({horizontalNormalizedPosition(), value});
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (!isActiveAndEnabled() || !view || !_content) return;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            view, eventData.position, eventData.pressEventCamera(), _pointerStart))
        return;
    // Both starting points stay fixed for the whole drag, so OnDrag works from the total offset
    // and rounding errors do not add up.
    _contentStart = _content->anchoredPosition();
    _velocity = {};
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewport();
    if (!_dragging || !isActiveAndEnabled() || !view) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    Vector2 before = _content ? _content->anchoredPosition() : Vector2();
    MoveContent(_contentStart + (local - _pointerStart));
    // Measured from the distance really moved, after locks and clamping: 5 units in 0.02 seconds
    // gives 250 a second. A frame with no elapsed time keeps the earlier velocity.
    if (float dt = Time::unscaledDeltaTime(); _content && dt > 0)
        _velocity = (_content->anchoredPosition() - before) / dt;
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    if (!_inertia) _velocity = {};
    // MoveContent does not clamp elastic content, so the correction is added here and the content
    // returns in one step.
    if (_movementType == MovementType::Elastic && _content)
        MoveContent(_content->anchoredPosition() + ClampOffset(_content->anchoredPosition()));
}

void ScrollRect::SetInertia(bool value) {
    _inertia = value;
    if (!value) _velocity = {};
}

void ScrollRect::LateUpdate() {
    if (_dragging || !_inertia || !_content || _velocity == Vector2()) return;
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    // Raising the rate to the elapsed time makes the slowdown independent of frame rate: at 0.135,
    // half a second leaves about 0.37 of the speed, and two such steps leave 0.135.
    _velocity *= std::pow(std::clamp(_decelerationRate, 0.0f, 1.0f), dt);
    if (_velocity.magnitude() < 1) {
        _velocity = {};
        return;
    }
    Vector2 before = _content->anchoredPosition();
    Vector2 next = before + _velocity * dt;
    // Restricted content glides up to its edge and no further.
    if (_movementType != MovementType::Unrestricted) next += ClampOffset(next);
    MoveContent(next);
    // No movement means an edge or a locked axis stopped the content, so the glide ends.
    if (_content->anchoredPosition() == before) _velocity = {};
}

void ScrollRect::Describe(json::Members<ScrollRect>& m) {
    m.Field("_content", &ScrollRect::_content)
        .Field("_viewport", &ScrollRect::_viewport)
        .Field("_horizontal", &ScrollRect::_horizontal)
        .Field("_vertical", &ScrollRect::_vertical)
        .Field("_movementType", &ScrollRect::_movementType)
        .Field("_inertia", &ScrollRect::_inertia)
        .Field("_decelerationRate", &ScrollRect::_decelerationRate);
}

HOUSEDAYS_COMPONENT(ScrollRect);

}  // namespace engine
