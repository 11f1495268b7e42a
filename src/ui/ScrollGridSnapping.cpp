/*
 * Turns the end of a drag into a one-second glide that the component plays itself. The drag
 * handlers record the pointer, OnEndDrag fixes the start point and the distance to the snapped
 * end, and LateUpdate moves the content between them. _inertiaProgress is the switch they share: 0
 * starts a glide, and 1 or more leaves the content alone.
 */
#include "ui/ScrollGridSnapping.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

HOUSEDAYS_COMPONENT(ScrollGridSnapping);

void ScrollGridSnapping::Describe(engine::json::Members<ScrollGridSnapping>& m) {
    m.Field("_gridLayout", &ScrollGridSnapping::_gridLayout).Field("_inertia", &ScrollGridSnapping::_inertia);
}

engine::ScrollRect* ScrollGridSnapping::ScrollRect() {
    // A failed lookup leaves the reference empty, so the next call searches again.
    if (!_scrollRect) _scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    return _scrollRect.get();
}

engine::Vector2 ScrollGridSnapping::GetCellSize() const {
    return _gridLayout ? _gridLayout->cellSize : engine::Vector2();
}

engine::Vector2 ScrollGridSnapping::GetCellSizeWithSpacing() const {
    return _gridLayout ? _gridLayout->cellSize + _gridLayout->spacing : engine::Vector2();
}

engine::Vector2 ScrollGridSnapping::GetNearestPosition(engine::Vector2 position) const {
    engine::Vector2 pitch = GetCellSizeWithSpacing();
    // Guards the divisions below; a zero on one axis turns snapping off for both.
    if (pitch.x == 0 || pitch.y == 0) return position;
    // With a pitch of 110, -170 is -1.55 steps, which rounds to -2 and gives -220.
    return {std::round(position.x / pitch.x) * pitch.x, std::round(position.y / pitch.y) * pitch.y};
}

void ScrollGridSnapping::Start() {
    // Left on, the scroll view's own inertia would move the content at the same time as the glide.
    if (engine::ScrollRect* scroll = ScrollRect()) scroll->SetInertia(false);
}

void ScrollGridSnapping::OnBeginDrag(engine::PointerEventData& eventData) {
    _inertiaProgress = 1;
    _lastTouchPoint = eventData.position;
}

void ScrollGridSnapping::OnDrag(engine::PointerEventData& eventData) {
    _lastTouchPoint = eventData.position;
}

void ScrollGridSnapping::OnEndDrag(engine::PointerEventData& eventData) {
    engine::ScrollRect* scroll = ScrollRect();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    engine::RectTransform* viewport = scroll ? scroll->viewport() : nullptr;
    if (!content || !viewport) return;
    // The distance between the last drag event and the release, scaled up: 5 units at the default
    // 20 throw the content 100 further. With no movement between the two, the content just settles
    // on the nearest line.
    engine::Vector2 fling = (eventData.position - _lastTouchPoint) * _inertia;
    _inertiaStartPoint = content->anchoredPosition();
    // Content smaller than its viewport has no room to scroll on that axis: it glides to 0 there.
    engine::Vector2 range = content->rect().size() - viewport->rect().size();
    // A negative range would also hand clamp a lower bound above its upper one.
    range = {std::max(range.x, 0.0f), std::max(range.y, 0.0f)};
    engine::Vector2 target = GetNearestPosition(_inertiaStartPoint + fling);
    // Content scrolls towards negative x and positive y. The clamp comes after the snapping, so at
    // the far edge the end can lie between grid lines: a range of 500 turns a target of -550 into
    // -500.
    engine::Vector2 end(std::clamp(target.x, -range.x, 0.0f), std::clamp(target.y, 0.0f, range.y));
    _inertiaDelta = end - _inertiaStartPoint;
    _inertiaProgress = 0;
}

void ScrollGridSnapping::LateUpdate() {
    if (_inertiaProgress >= 1) return;
    engine::ScrollRect* scroll = ScrollRect();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) {
        // With nothing left to move, the glide is ended so that Gliding() does not stay true.
        _inertiaProgress = 1;
        return;
    }
    _inertiaProgress += engine::Time::deltaTime();
    // The curve below reaches only about 0.999 at 1, so the last step sets the exact end.
    if (_inertiaProgress >= 1) {
        content->SetAnchoredPosition(_inertiaStartPoint + _inertiaDelta);
        return;
    }
    // An exponential ease out over one second.
    float eased = 1 - std::pow(2.0f, -10 * _inertiaProgress);
    // The start is steep: after 0.1 s the factor is 1 - 2^-1, so half the way is already done.
    content->SetAnchoredPosition(_inertiaStartPoint + _inertiaDelta * eased);
}
