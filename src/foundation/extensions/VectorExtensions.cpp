/*
 * Clamps, projects and averages vectors and answers two geometric questions: the nearest point on
 * a segment and whether a point lies in a convex polygon. Clamping goes component by component
 * through NumericExtensions, and the averages return early on an empty list to avoid dividing by
 * zero.
 */
#include "foundation/extensions/VectorExtensions.h"

#include <limits>

#include "foundation/extensions/NumericExtensions.h"

namespace Tolvar::Extensions {

using engine::Vector2;
using engine::Vector3;

Vector2 VectorExtensions::Clamp(Vector2 v, float a, float b) {
    return {NumericExtensions::Clamp(v.x, a, b), NumericExtensions::Clamp(v.y, a, b)};
}

Vector3 VectorExtensions::Clamp(Vector3 v, float a, float b) {
    return {NumericExtensions::Clamp(v.x, a, b), NumericExtensions::Clamp(v.y, a, b),
            NumericExtensions::Clamp(v.z, a, b)};
}

Vector2 VectorExtensions::Project(Vector2 v, Vector2 onNormal) {
    float sqrMagnitude = Vector2::Dot(onNormal, onNormal);
    // Below the smallest positive float there is only zero, so this catches a squared length of
    // zero, including one that underflowed, before the division.
    if (sqrMagnitude < std::numeric_limits<float>::denorm_min()) return Vector2::zero();
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4) onto (2, 0)
    // gives (2, 0) * 6 / 4 = (3, 0).
    return onNormal * Vector2::Dot(v, onNormal) / sqrMagnitude;
}

Vector3 VectorExtensions::ClosestPointOnLine(Vector3 vPoint, Vector3 vA, Vector3 vB) {
    Vector3 direction = (vB - vA).normalized();
    // As direction has unit length, t is the distance from vA along the line and can be compared
    // with the segment's length. From (0, 0, 0) to (10, 0, 0), the point (4, 3, 0) gives t = 4.
    float t = Vector3::Dot(direction, vPoint - vA);
    if (t <= 0.0f) return vA;
    if (t >= Vector3::Distance(vA, vB)) return vB;
    return vA + direction * t;
}

bool VectorExtensions::IsInPolygon(Vector3 point, const std::vector<Vector3>& poly) {
    std::vector<float> sides;
    sides.reserve(poly.size());
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Vector3& current = poly[i];
        const Vector3& previous = poly[i == 0 ? poly.size() - 1 : i - 1];
        // This is a 2D cross product whose sign tells on which side of the edge the point lies.
        // The first vertex is paired with the last, which closes the polygon.
        sides.push_back((previous.x - current.x) * (point.y - current.y) -
                        (point.x - current.x) * (previous.y - current.y));
    }
    for (float side : sides) {
        if (side == 0.0f) return true;
    }
    // Comparing neighbours is enough to prove all signs equal. For the square (0,0), (1,0), (1,1),
    // (0,1), the point (2, 0.5) gives -0.5 on the bottom edge and 1 on the right one, so it is
    // outside.
    for (std::size_t i = 1; i < sides.size(); ++i) {
        if ((sides[i] > 0.0f) != (sides[i - 1] > 0.0f)) return false;
    }
    return true;
}

Vector3 VectorExtensions::Average(const std::vector<Vector3>& values) {
    if (values.empty()) return Vector3::zero();
    Vector3 sum;
    for (const auto& value : values) sum += value;
    return sum / static_cast<float>(values.size());
}

Vector2 VectorExtensions::Average(const std::vector<Vector2>& values) {
    if (values.empty()) return Vector2::zero();
    Vector2 sum;
    for (const auto& value : values) sum += value;
    return sum / static_cast<float>(values.size());
}

}  // namespace Tolvar::Extensions
