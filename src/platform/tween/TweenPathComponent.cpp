/*
 * Registers the path component with its scene fields and runs its walk as one path tween, keeping
 * the handle so that a replay or the component's destruction can stop it.
 */
#include "platform/tween/TweenPathComponent.h"

#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"
#include "platform/tween/TweenEnumNames.h"
#include "platform/tween/TweenShortcuts.h"

namespace engine {

HOUSEDAYS_COMPONENT(TweenPathComponent);

void TweenPathComponent::Describe(json::Members<TweenPathComponent>& m) {
    m.Field("_waypoints", &TweenPathComponent::_waypoints)
        .Field("_duration", &TweenPathComponent::_duration)
        .Field("_ease", &TweenPathComponent::_ease)
        .Field("_pathType", &TweenPathComponent::_pathType);
}

void TweenPathComponent::Play() {
    _tween.Kill();
    if (!_start) _start = transform()->position();
    // The tween takes its first point from the transform, so the object must be back at the saved
    // start first.
    transform()->SetPosition(*_start);
    _tween = DOPath(transform(), _waypoints, Duration(), _pathType).SetEase(_ease);
}

// The walk belongs to the path: a path removed from its object stops moving it.
void TweenPathComponent::OnDestroy() {
    _tween.Kill();
}

}  // namespace engine
