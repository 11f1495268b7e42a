/*
 * Places a bend beside its object by carrying the local origin and shift into world space.
 */
#include "platform/rope/WrapPoint.h"

#include <algorithm>

namespace Lashline {

void WrapPoint::SetPointInWorldSpace(const engine::Transform& transform, float wrapDistance) {
    // Only the shift's direction counts. The height is fixed afterwards, so a tilted shift stands
    // off less horizontally.
    engine::Vector3 shift =
        (transform.rotation() * _localShift).normalized() * std::max(wrapDistance, 0.001f);
    SetPositionInWorldSpace(transform.TransformPoint(_origin) + shift);
}

void WrapPoint::SetPointInWorldSpace(float wrapDistance) {
    if (engine::GameObject* parent = Parent.get()) SetPointInWorldSpace(*parent->transform(), wrapDistance);
}

}  // namespace Lashline
