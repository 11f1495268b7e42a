#pragma once
// An infinite plane as a unit normal and its signed distance from the origin.
#include <cmath>

#include "platform/Ray.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::up();
    float distance = 0;

    Plane() = default;
    Plane(Vector3 normal_, Vector3 inPoint)
        : normal(normal_.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

    // Distance along the ray to the plane. False when the ray runs parallel to the plane or the plane
    // lies behind its origin; `enter` is then 0 (parallel) or the negative distance (behind).
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        float from = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = from / along;
        return enter > 0.0f;
    }
};

}  // namespace engine
