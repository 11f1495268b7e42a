#pragma once
// Tweens of a filled image's fill amount, and of rotations by Euler angles that turn the whole way
// from the angles the transform has when the tween begins, past full circles (720 on z is two whole
// turns), where DORotate and DOLocalRotate take the shortest way.
#include <concepts>

#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"

namespace engine {

template <class T>
concept FillTweenable = requires(T& t, const T& c) {
    { c.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(0.0f);
};

template <FillTweenable I>
Tween DOFillAmount(I* image, float end, float duration) {
    if (!detail::CheckTweenTarget(image)) return {};
    return Tweens::To<float>([image] { return image->fillAmount(); },
                             [image](float amount) { image->SetFillAmount(amount); }, end, duration)
        .SetTarget(image);
}

Tween DORotateBeyond360(Transform* transform, Vector3 endDegrees, float duration);
Tween DOLocalRotateBeyond360(Transform* transform, Vector3 endDegrees, float duration);

}  // namespace engine
