/*
 * Measures a path once, when it is built, as a table of running lengths, then turns a fraction of
 * the whole length into a point by searching that table. The entry found gives the segment and the
 * place within it, and the function that was measured also computes the point.
 */
#include "platform/tween/TweenPath.h"

#include <algorithm>

#include "platform/Mathf.h"

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : _points(std::move(points)), _type(type), _resolution(std::max(1, resolution)) {
    int segments = static_cast<int>(_points.size()) - 1;
    // With fewer than two points the table stays empty and the length is 0, so PointAt falls back
    // to the last point, if there is one.
    if (segments < 1) return;
    _lengths.reserve(static_cast<std::size_t>(segments * _resolution + 1));
    _lengths.push_back(0.0f);
    Vector3 previous = _points.front();
    for (int segment = 0; segment < segments; ++segment) {
        for (int k = 1; k <= _resolution; ++k) {
            Vector3 point = OnSegment(segment, static_cast<float>(k) / static_cast<float>(_resolution));
            _lengths.push_back(_lengths.back() + Vector3::Distance(previous, point));
            previous = point;
        }
    }
}

Vector3 TweenPath::OnSegment(int segment, float u) const {
    auto at = [this](int index) {
        int last = static_cast<int>(_points.size()) - 1;
        // The curve's ends mirror their neighbours, so that it starts and ends heading along the path.
        if (index < 0) return _points[0] * 2.0f - _points[1];
        if (index > last)
            return _points[static_cast<std::size_t>(last)] * 2.0f -
                   _points[static_cast<std::size_t>(last - 1)];
        return _points[static_cast<std::size_t>(index)];
    };
    Vector3 p1 = at(segment), p2 = at(segment + 1);
    if (_type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    Vector3 p0 = at(segment - 1), p3 = at(segment + 2);
    float u2 = u * u, u3 = u2 * u;
    // At u = 0 this leaves p1 and at u = 1 it leaves p2, so neighbouring segments meet at their
    // shared point.
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

Vector3 TweenPath::PointAt(float fraction) const {
    if (_points.empty()) return {};
    if (_lengths.size() < 2 || Length() <= 0.0f) return _points.back();
    float wanted = Mathf::Clamp01(fraction) * Length();
    // The search skips the leading zero, so sample - 1 is a valid index even when the wanted
    // length is 0.
    auto it = std::lower_bound(_lengths.begin() + 1, _lengths.end(), wanted);
    if (it == _lengths.end()) return _points.back();
    auto sample = static_cast<int>(it - _lengths.begin());
    float before = _lengths[static_cast<std::size_t>(sample - 1)];
    float span = *it - before;
    float within = span > 0 ? (wanted - before) / span : 1.0f;
    // With resolution 10, halfway between samples 12 and 13 gives segment 1 and u = (2 + 0.5) / 10
    // = 0.25.
    float u = (static_cast<float>((sample - 1) % _resolution) + within) / static_cast<float>(_resolution);
    return OnSegment((sample - 1) / _resolution, u);
}

}  // namespace engine
