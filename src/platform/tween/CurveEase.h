#pragma once
// An ease drawn as a curve: a tween's progress, stretched over the curve's time from 0 to its last
// key, reads the curve's value (tween.SetEase(CurveEase(curve))).
#include "platform/animation/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace engine {

inline EaseCurve CurveEase(AnimationCurve curve) {
    float end = curve.length() > 0 ? curve.keys().back().time : 0.0f;
    return [curve = std::move(curve), end](float progress) {
        return curve.Evaluate(end > 0 ? progress * end : progress);
    };
}

}  // namespace engine
