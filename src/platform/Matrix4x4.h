#pragma once
// An affine 4x4 matrix (columns of a 3x3 part and a translation) for placing meshes in the world.
#include "platform/Quaternion.h"
#include "platform/Vector.h"

namespace engine {

class Transform;

struct Matrix4x4 {
    // Images of the local axes and of the origin.
    Vector3 x = Vector3::right(), y = Vector3::up(), z = Vector3::forward(), translation;

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        return {rotation * (Vector3::right() * scale.x), rotation * (Vector3::up() * scale.y),
                rotation * (Vector3::forward() * scale.z), position};
    }
    // The object's local-to-world placement through all its parents.
    static Matrix4x4 LocalToWorld(const Transform& transform);

    Vector3 MultiplyPoint3x4(Vector3 p) const { return x * p.x + y * p.y + z * p.z + translation; }
    Vector3 MultiplyVector(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    bool operator==(const Matrix4x4&) const = default;
};

}  // namespace engine
