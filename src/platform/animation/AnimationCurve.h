#pragma once
// A curve authored as keys (time, value and the slopes into and out of the key), read between keys
// as cubic Hermite segments and held flat before the first key and after the last. An infinite slope
// holds a key's value up to the next key (a step). Keys are kept in the order of their times.
#include <vector>

#include "platform/json/Members.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    static void Describe(json::Members<Keyframe>& m);
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    // From (0, 0) to (1, 1) with the slope 1 at both ends: a straight line.
    static AnimationCurve Linear();

    // 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    // Puts the key in its place by time.
    void AddKey(Keyframe key);

    static void Describe(json::Members<AnimationCurve>& m);

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
