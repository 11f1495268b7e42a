/*
 * Holds the vector operations that need more than a line of arithmetic: angles, steps towards a
 * target, projection, length limits and spherical interpolation. The two- and three-component
 * versions share the helpers in the unnamed namespace. Zero or nearly zero lengths are caught
 * before they are divided by and give a plain result, such as a zero angle or a straight blend.
 */
#include "platform/Vector.h"

#include <algorithm>

namespace engine {
namespace {

// Unsigned angle in degrees from the dot product and the squared lengths.
float AngleFromDot(float dot, float sqrLengths) {
    float denominator = std::sqrt(sqrLengths);
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, hence
    // the clamp.
    return std::acos(Mathf::Clamp(dot / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

template <class V>
V MoveTowardsPoint(V current, V target, float maxDistanceDelta) {
    V delta = target - current;
    float distance = delta.magnitude();
    // Snapping to the target ends the motion exactly there: from 0 to 10 in steps of 4 it visits
    // 4, 8 and 10. The zero test matters for a negative step, which fails the first test and would
    // divide by zero.
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDistanceDelta;
}

}  // namespace

float Vector2::Angle(Vector2 from, Vector2 to) {
    return AngleFromDot(Dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The z component of the cross product is positive when `to` lies counter-clockwise of `from`:
    // (1, 0) to (0, 1) gives 90.
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return MoveTowardsPoint(current, target, maxDistanceDelta);
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqr = Dot(onNormal, onNormal);
    if (sqr < Mathf::Epsilon) return zero();
    // Dividing by the squared length means the normal need not be of unit length: (3, 4, 0) on (2,
    // 0, 0) is 6 / 4 times the normal, (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return MoveTowardsPoint(current, target, maxDistanceDelta);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    return AngleFromDot(Dot(from, to), from.sqrMagnitude() * to.sqrMagnitude());
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis decides the sign alone; the angle is the full one between the vectors, not one
    // measured around the axis.
    float sign = Mathf::Sign(Dot(axis, Cross(from, to)));
    return Angle(from, to) * sign;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float lengthA = a.magnitude();
    float lengthB = b.magnitude();
    // A vector this short has no usable direction to turn.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 directionA = a / lengthA;
    Vector3 directionB = b / lengthB;
    float cosine = Mathf::Clamp(Dot(directionA, directionB), -1.0f, 1.0f);
    float angle = std::acos(cosine);
    float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Nearly parallel directions give too short a cross product for a reliable axis, and a
    // normalized blend is as good at this angle.
    if (angle < 1e-5f) return LerpUnclamped(directionA, directionB, t).normalized() * length;
    Vector3 axis = Cross(directionA, directionB);
    // The fallback crosses with right when a points almost along y, where crossing with up would
    // again be close to zero.
    if (axis.sqrMagnitude() < 1e-12f) {
        // Opposite directions: turn about any axis perpendicular to a.
        axis = Cross(directionA, std::fabs(directionA.y) < 0.99f ? up() : right());
    }
    axis = axis.normalized();
    float turn = angle * t;
    // Rodrigues' rotation of a about the axis.
    Vector3 rotated = directionA * std::cos(turn) + Cross(axis, directionA) * std::sin(turn) +
                      axis * (Dot(axis, directionA) * (1.0f - std::cos(turn)));
    return rotated * length;
}

}  // namespace engine
