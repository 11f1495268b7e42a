#pragma once
// A body that physics moves: mass, drag, gravity, kinematic or dynamic, frozen axes, velocities and
// forces. Its colliders are the colliders on its object and below it that have no nearer body.
#include <cstdint>
#include <optional>

#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyRecord;
}

// How AddForce reads its vector.
enum class ForceMode : std::int32_t {
    Force = 0,           // newtons, over the step, divided by the mass
    Acceleration = 5,    // metres per second squared, over the step, whatever the mass
    Impulse = 1,         // newton-seconds, at once, divided by the mass
    VelocityChange = 2,  // metres per second, at once, whatever the mass
};

// Axes that physics may not move or turn the body along (world axes).
enum class RigidbodyConstraints : std::int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

inline constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
inline constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
inline constexpr bool HasAny(RigidbodyConstraints value, RigidbodyConstraints flags) {
    return (value & flags) != RigidbodyConstraints::None;
}

// Continuous detection sweeps fast bodies so that they cannot pass through thin colliders.
enum class CollisionDetectionMode : std::int32_t {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3,
};

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    // A copy has the settings and velocities, not the original's place in the world.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    float mass() const { return _mass; }
    // Refuses (logged) a mass that is not a positive finite number.
    void SetMass(float mass);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    CollisionDetectionMode collisionDetectionMode() const { return _collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    // Off: the body still moves but touches nothing, raises no contacts and is missed by queries.
    bool detectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);

    Vector3 velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    // Velocity of the body's material at a world point, turning included.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;
    Vector3 worldCenterOfMass() const;

    // Forces act at the centre of mass, or at a world point (which also turns the body). A kinematic
    // body, or one whose object is inactive, ignores them.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    // Moves the body at the next physics step. A kinematic body travels there during the step and
    // pushes what is in the way; a dynamic body is placed there, keeping its velocity.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void OnEnable() final;
    void OnDisable() final;

    // What a scene file sets.
    static void Describe(json::Members<Rigidbody>& m);

private:
    friend class PhysicsWorld;

    void SettingsChanged(bool rebuild);

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _detectCollisions = true;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    CollisionDetectionMode _collisionDetectionMode = CollisionDetectionMode::Discrete;
    // Held while the body is out of the world; the world's values count while it is in.
    Vector3 _velocity;
    Vector3 _angularVelocity;

    PhysicsWorld* _world = nullptr;
    detail::BodyRecord* _record = nullptr;
};

}  // namespace engine
