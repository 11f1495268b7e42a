/*
 * OnBeginDrag notes where and when a drag starts, and OnEndDrag judges the whole drag from those
 * two values. A raised swipe clears the time, so another end without a new begin raises nothing.
 */
#include "ui/UISwipeGestureHandler.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/ui/PointerEventData.h"

HOUSEDAYS_COMPONENT(UISwipeGestureHandler);

namespace {

constexpr float kAxisThreshold = 0.6f;

float Axis(float component) {
    // A way of (300, 100) has the unit direction (0.95, 0.32) and gives (1, 0); (300, 300) has
    // 0.71 twice and gives (1, 1).
    if (std::abs(component) < kAxisThreshold) return 0;
    return component < 0 ? -1.0f : 1.0f;
}

}  // namespace

void UISwipeGestureHandler::Describe(engine::json::Members<UISwipeGestureHandler>& m) {
    m.Field("TimeThreshold", &UISwipeGestureHandler::TimeThreshold)
        .Field("DistanceThreshold", &UISwipeGestureHandler::DistanceThreshold);
}

void UISwipeGestureHandler::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!isActiveAndEnabled() || eventData.used()) return;
    _startPosition = eventData.position;
    _timestamp = engine::Time::realtimeSinceStartup();
    eventData.Use();
}

void UISwipeGestureHandler::OnDrag(engine::PointerEventData& /*eventData*/) {}

void UISwipeGestureHandler::OnEndDrag(engine::PointerEventData& eventData) {
    if (eventData.used() || _timestamp <= 0) return;
    if (TimeThreshold <= engine::Time::realtimeSinceStartup() - _timestamp) return;
    engine::Vector2 way = eventData.position - _startPosition;
    float length = way.magnitude();
    // With a threshold of 0 or more this also keeps a zero length out of the divisions below.
    if (length <= DistanceThreshold) return;
    engine::Vector2 direction(Axis(way.x / length), Axis(way.y / length));
    _timestamp = 0;
    eventData.Use();
    Swiped.Raise(direction);
}
