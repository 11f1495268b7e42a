#pragma once
// A path through points, walked at constant speed: straight lines or a Catmull-Rom curve through every
// point. `resolution` is the number of samples per segment that measure the curve's length.
#include <vector>

#include "platform/Vector.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

    // The point at `fraction` of the path's length (clamped to [0, 1]).
    Vector3 PointAt(float fraction) const;
    float Length() const { return _lengths.empty() ? 0.0f : _lengths.back(); }

private:
    Vector3 OnSegment(int segment, float u) const;

    std::vector<Vector3> _points;
    PathType _type = PathType::Linear;
    int _resolution = 10;
    // Length from the start to each sample; sample k lies on segment k / resolution.
    std::vector<float> _lengths;
};

}  // namespace engine
