#pragma once
// Base of the shapes that physics collides and queries. A collider belongs to the nearest body on its
// object or above it (none: it is static). A trigger collides with nothing and reports overlaps.
#include <memory>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderRecord;
}

// Triangles of a static mesh collider in its object's local space.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

// A collider's shape in world units, around its world centre and turned with its transform.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 halfExtents;   // box
    float radius = 0;      // sphere and capsule
    float halfHeight = 0;  // capsule: from its centre to the centre of either cap
    int axis = 1;          // capsule: 0 x, 1 y, 2 z
    std::shared_ptr<const MeshData> mesh;
    Vector3 meshScale = Vector3::one();

    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Behaviour {
public:
    Collider() = default;
    // A copy has the shape and flags, not the original's place in the world.
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    // The nearest body on this object or above it; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider.
    Bounds bounds() const;
    // The point of the collider nearest to `position`, which is `position` itself when it lies inside.
    Vector3 ClosestPoint(Vector3 position) const;

    virtual ColliderShape Shape() const = 0;
    Vector3 WorldCenter() const;

    void OnEnable() final;
    void OnDisable() final;

    static void Describe(json::Members<Collider>& m);

protected:
    // Offset of the shape's centre in the object's local space.
    virtual Vector3 LocalCenter() const { return Vector3::zero(); }

private:
    friend class PhysicsWorld;

    bool _isTrigger = false;
    PhysicsWorld* _world = nullptr;
    detail::ColliderRecord* _record = nullptr;
};

}  // namespace engine
