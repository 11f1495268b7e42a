/*
 * Enters a collider into the current physics world on enable and takes it out on disable or
 * destruction, with `_world` telling whether there is a world to leave. bounds() and
 * ClosestPoint() work from Shape(), WorldCenter() and the transform's rotation at the time of the
 * call. They do not ask the physics engine, so they follow a transform moved since the last step.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// The capsule's segment between its cap centres, in world space.
void CapsuleSegment(const ColliderShape& shape, Vector3 center, Quaternion rotation, Vector3& from,
                    Vector3& to) {
    // Starts from a zero vector, so setting one component gives the unit axis.
    Vector3 axis;
    axis[shape.axis] = 1.0f;
    Vector3 half = rotation * axis * shape.halfHeight;
    from = center - half;
    to = center + half;
}

}  // namespace

void Collider::Describe(json::Members<Collider>& m) {
    m.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
}

// `_world` and `_record` stay null; with the original's values, destroying the copy would remove
// the original from the world.
Collider::Collider(const Collider& other) : Behaviour(other), _isTrigger(other._isTrigger) {}

Collider::~Collider() {
    if (_world) _world->Remove(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
    if (_world) _world->Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return GetComponentInParent<Rigidbody>();
}

Vector3 Collider::WorldCenter() const {
    return transform()->TransformPoint(LocalCenter());
}

Bounds Collider::bounds() const {
    ColliderShape shape = Shape();
    Vector3 center = WorldCenter();
    Quaternion rotation = transform()->rotation();
    Bounds box(center, Vector3::zero());
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            // Half the box's extent along each world axis.
            Vector3 extents;
            Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                               rotation * Vector3::forward()};
            // Half extents (1, 2, 0.5) turned 90 degrees about z give (0, 1, 0) + (2, 0, 0) + (0,
            // 0, 0.5) = (2, 1, 0.5).
            for (int i = 0; i < 3; ++i) extents += Abs(axes[i]) * shape.halfExtents[i];
            box.extents = extents;
            break;
        }
        case ColliderShape::Kind::Sphere:
            box.extents = Vector3::one() * shape.radius;
            break;
        case ColliderShape::Kind::Capsule: {
            Vector3 from, to;
            CapsuleSegment(shape, center, rotation, from, to);
            box.SetMinMax(Vector3::Min(from, to) - Vector3::one() * shape.radius,
                          Vector3::Max(from, to) + Vector3::one() * shape.radius);
            break;
        }
        case ColliderShape::Kind::Mesh: {
            if (!shape.mesh || shape.mesh->vertices.empty()) break;
            // Starts at a real vertex, since the object's centre may lie outside the mesh. An
            // empty mesh keeps the zero-sized box at the centre.
            box = Bounds(transform()->TransformPoint(shape.mesh->vertices.front()), Vector3::zero());
            for (Vector3 vertex : shape.mesh->vertices) box.Encapsulate(transform()->TransformPoint(vertex));
            break;
        }
    }
    return box;
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    ColliderShape shape = Shape();
    Vector3 center = WorldCenter();
    Quaternion rotation = transform()->rotation();
    // Nearest point of a ball around `core`. The inside test also keeps a zero distance away from
    // the division.
    auto towards = [position](Vector3 core, float radius) {
        Vector3 offset = position - core;
        float distance = offset.magnitude();
        return distance <= radius ? position : core + offset / distance * radius;
    };
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 local = Quaternion::Inverse(rotation) * (position - center);
            Vector3 clamped = Vector3::Max(-shape.halfExtents, Vector3::Min(shape.halfExtents, local));
            // An inside point is returned as given, without rounding from the turn into local
            // space and back.
            return clamped == local ? position : center + rotation * clamped;
        }
        case ColliderShape::Kind::Sphere:
            return towards(center, shape.radius);
        case ColliderShape::Kind::Capsule: {
            Vector3 from, to;
            CapsuleSegment(shape, center, rotation, from, to);
            Vector3 segment = to - from;
            float length = segment.sqrMagnitude();
            // `length` is squared, so the quotient is a fraction of the segment. From (0, -1, 0)
            // to (0, 1, 0), position (5, 0.5, 0) gives 3 / 4 = 0.75, the core point (0, 0.5, 0). A
            // segment of no length acts as a sphere.
            float t = length > 0 ? Mathf::Clamp01(Vector3::Dot(position - from, segment) / length) : 0.0f;
            return towards(from + segment * t, shape.radius);
        }
        case ColliderShape::Kind::Mesh:
            // A mesh has no inside; its bounds stand in for it.
            return bounds().ClosestPoint(position);
    }
    return position;
}

}  // namespace engine
