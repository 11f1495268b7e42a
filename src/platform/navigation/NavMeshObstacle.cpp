/*
 * Registers an obstacle with the navigation world while it is enabled and derives the box to cut
 * from its transform. The box is computed afresh on each call, so it reflects the transform and
 * settings of that moment.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include <cmath>

#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/MathTraits.h"
#include "platform/navigation/NavigationWorld.h"

namespace engine {

HOUSEDAYS_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::Describe(json::Members<NavMeshObstacle>& m) {
    m.Property("carving", &NavMeshObstacle::carving, &NavMeshObstacle::SetCarving)
        .Property("center", &NavMeshObstacle::center, &NavMeshObstacle::SetCenter)
        .Property("size", &NavMeshObstacle::size, &NavMeshObstacle::SetSize);
}

void NavMeshObstacle::SetSize(Vector3 size) {
    _size = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
}

std::optional<CarvingBox> NavMeshObstacle::CarvingBoxInWorld() const {
    if (!_carving) return std::nullopt;
    const Transform& t = *transform();
    Vector3 scale = t.lossyScale();
    Vector3 half =
        Vector3{std::fabs(_size.x * scale.x), std::fabs(_size.y * scale.y), std::fabs(_size.z * scale.z)} *
        0.5f;
    Quaternion rotation = t.rotation();
    CarvingBox box{t.TransformPoint(_center), half, 0};
    Vector3 up = rotation * Vector3::up();
    // A tilt of up to about 0.8 degrees still counts as upright and keeps its exact size and yaw.
    // A box turned upside down has up.y near -1 and takes the general way below.
    if (up.y > 0.9999f) {
        Vector3 forward = rotation * Vector3::forward();
        // Yaw is measured from +z towards +x: a forward of (1, 0, 0) gives a quarter turn.
        box.yaw = std::atan2(forward.x, forward.z);
        return box;
    }
    Vector3 axes[3] = {rotation * Vector3::right(), up, rotation * Vector3::forward()};
    // Adds up how far each box axis reaches along the world axes, leaving yaw at 0. Half extents
    // of (1, 2, 1) rolled 45 degrees about z become about (2.12, 2.12, 1).
    box.halfExtents = Vector3::zero();
    for (int i = 0; i < 3; ++i) {
        box.halfExtents +=
            Vector3{std::fabs(axes[i].x), std::fabs(axes[i].y), std::fabs(axes[i].z)} * half[i];
    }
    return box;
}

void NavMeshObstacle::OnEnable() {
    NavigationWorld::Get().Add(*this);
}

void NavMeshObstacle::OnDisable() {
    if (NavigationWorld* world = NavigationWorld::Find()) world->Remove(*this);
}

NavMeshObstacle::~NavMeshObstacle() {
    // Repeats the removal of OnDisable so that the world, which was given a reference to this
    // object, is not left with it after destruction.
    if (NavigationWorld* world = NavigationWorld::Find()) world->Remove(*this);
}

}  // namespace engine
