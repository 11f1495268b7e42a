/*
 * Builds rotation tweens that interpolate Euler angles as plain vectors, so a turn keeps its full
 * length; the world and local versions share one helper, which checks its reference to the
 * transform for null at each use.
 */
#include "platform/tween/FillAndTurnTweens.h"

#include "platform/Quaternion.h"

namespace engine {
namespace {

// `endDegrees` is the final angle, not an amount to add: from 90 to 720 on z the tween turns 630
// degrees and stands at 405 when its eased progress is 0.5.
Tween EulerTween(Transform* transform, bool local, Vector3 endDegrees, float duration) {
    if (!detail::CheckTweenTarget(transform)) return {};
    Ref<Transform> weak = transform;
    return Tweens::To<Vector3>(
               [weak, local] {
                   Transform* t = weak.get();
                   if (!t) return Vector3();
                   return local ? t->localEulerAngles() : t->eulerAngles();
               },
               [weak, local](Vector3 degrees) {
                   Transform* t = weak.get();
                   if (!t) return;
                   if (local) {
                       t->SetLocalRotation(Quaternion::Euler(degrees));
                   } else {
                       t->SetRotation(Quaternion::Euler(degrees));
                   }
               },
               endDegrees, duration)
        .SetTarget(transform);
}

}  // namespace

Tween DORotateBeyond360(Transform* transform, Vector3 endDegrees, float duration) {
    return EulerTween(transform, false, endDegrees, duration);
}

Tween DOLocalRotateBeyond360(Transform* transform, Vector3 endDegrees, float duration) {
    return EulerTween(transform, true, endDegrees, duration);
}

}  // namespace engine
