/*
 * Builds, extends and samples a keyed curve. The constructor and AddKey keep the keys ordered by
 * time, which is what lets Evaluate scan forward for the segment around a given time. Outside the
 * keys the end values are held.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/json/ValueTraits.h"

namespace engine {

void Keyframe::Describe(json::Members<Keyframe>& m) {
    m.Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Describe(json::Members<AnimationCurve>& m) {
    m.Field("keys", &AnimationCurve::_keys);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    // The stable sort keeps keys of equal time in the order given, so a pair of them forms a jump
    // from the first value to the second.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear() {
    return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
}

void AnimationCurve::AddKey(Keyframe key) {
    // Finds the place after keys of the same time, which matches the constructor's order for equal
    // times. The search needs keys that are already sorted.
    auto at = std::upper_bound(_keys.begin(), _keys.end(), key.time,
                               [](float time, const Keyframe& k) { return time < k.time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // A curve read from a file may hold its keys out of order; the scan still ends on a segment.
    std::size_t next = 1;
    while (next + 1 < _keys.size() && _keys[next].time <= time) ++next;
    const Keyframe& a = _keys[next - 1];
    const Keyframe& b = _keys[next];
    float span = b.time - a.time;
    // Keys at the same time or out of order leave no span to divide by; written as a negation, the
    // test also catches NaN.
    if (!(span > 0)) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    // Slopes are per unit of time, so they are multiplied by the span because s runs from 0 to 1.
    // On Linear() at 0.5 the terms are 0 + 0.125 + 0.5 - 0.125 = 0.5.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

}  // namespace engine
