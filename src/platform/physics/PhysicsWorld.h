#pragma once
// The physics of one engine (an engine service): a Bullet world kept in step with the scene's
// bodies, colliders and joints. It rebuilds what changed, steps once per fixed step of the frame
// loop and hands the step's contacts to its contact tracker. Only the physics components, the
// queries and the tracker use it; game code goes through them.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Event.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"

namespace engine {

class Engine;
class FixedJoint;
class GameObject;
class Rigidbody;

inline btVector3 ToBullet(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

namespace detail {

struct BodyRecord;

// Bullet's side of a collider while it is in the world.
struct ColliderRecord {
    Collider* collider = nullptr;
    int id = 0;
    // When it joined the world: the order of everything physics does with colliders.
    std::uint64_t joined = 0;
    // The body it belongs to: solid colliders are a part of its compound shape, triggers follow it.
    BodyRecord* body = nullptr;
    // What was built, to see when the collider changed.
    bool built = false;
    bool trigger = false;
    ColliderShape shape;
    // The shape of a collider of its own; a body keeps the shapes of its parts.
    std::unique_ptr<btCollisionShape> bulletShape;
    // A mesh's triangles, scaled, as Bullet reads them.
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    // Static solid colliders and triggers are objects of their own.
    std::unique_ptr<btCollisionObject> object;
    Vector3 objectPosition;
    Quaternion objectRotation;
    // A solid part of a body: its place in the body's frame when the compound was built.
    Vector3 partPosition;
    Quaternion partRotation;
    bool leftOut = false;  // reported once as a shape the body cannot take

    bool IsPartOfBody() const { return body && !trigger; }
};

struct BodyRecord {
    Rigidbody* rigidbody = nullptr;
    int id = 0;
    bool dirty = true;
    std::unique_ptr<btCompoundShape> compound;
    // Live exactly as long as the compound that points at them.
    std::vector<std::unique_ptr<btCollisionShape>> partShapes;
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    // Every collider that belongs to it, triggers included, in the order they joined the world.
    std::vector<ColliderRecord*> colliders;
    // The solid colliders by their index in the compound; null once one has left.
    std::vector<ColliderRecord*> parts;
    // From the object's origin to the centre of mass, in the object's rotated frame.
    Vector3 centerOfMass;
    // The object's pose as physics last wrote or read it; anything else was moved by the game.
    Vector3 knownPosition;
    Quaternion knownRotation;
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    bool movedInStep = false;
    bool awakeBeforeStep = false;
    Vector3 velocityBeforeStep;
    Vector3 angularVelocityBeforeStep;
};

struct JointRecord {
    FixedJoint* joint = nullptr;
    bool dirty = true;
    bool warned = false;
    // The held object's pose in the other's (or the world's), taken when the joint connects.
    bool capture = true;
    btTransform held;
    std::unique_ptr<btFixedConstraint> constraint;
    BodyRecord* a = nullptr;
    BodyRecord* b = nullptr;
};

}  // namespace detail

class PhysicsWorld {
public:
    // Made by the engine on first use; steps in its fixed steps.
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();

    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(FixedJoint& joint);
    void Remove(FixedJoint& joint);
    void JointChanged(FixedJoint& joint);
    // A setting of the body changed; some need the body taken out and put back.
    void BodyChanged(Rigidbody& rigidbody, bool rebuild);
    // The body's Bullet side, built and up to date in its shape; null while it is out of the world.
    btRigidBody* Prepared(const Rigidbody& rigidbody);
    detail::BodyRecord* RecordOf(const Rigidbody& rigidbody) const;

    // Brings the world in line with the scene: attachments, shapes, poses, joints.
    void Refresh();
    void Step(float seconds);

    btDiscreteDynamicsWorld& bullet() { return *_world; }
    // The collider that a Bullet object stands for; `childIndex` picks a part of a body.
    detail::ColliderRecord* ColliderOf(const btCollisionObject* object, int childIndex) const;
    const std::vector<std::unique_ptr<detail::ColliderRecord>>& colliders() const { return _colliders; }
    bool Contains(const Collider* collider) const;
    // The body a collider in the world belongs to, or null.
    Rigidbody* BodyOf(const Collider* collider) const;
    // Whether the collider takes part in contacts and queries (its body detects collisions).
    static bool Detects(const detail::ColliderRecord& record);

    bool queriesHitTriggers = true;

private:
    detail::BodyRecord* NearestBody(const Transform* transform) const;
    void Attach(detail::ColliderRecord& record, detail::BodyRecord* body);
    void LeaveBody(detail::ColliderRecord& record);
    void FlushStructure();
    void BuildCollider(detail::ColliderRecord& record);
    void RemoveObject(detail::ColliderRecord& record);
    void RebuildBody(detail::BodyRecord& record);
    void ApplySettings(detail::BodyRecord& record);
    void DetachJoints(const detail::BodyRecord& record);
    void RebuildJoint(detail::JointRecord& record);
    void SyncPoses();
    void Teleport(detail::BodyRecord& record, Vector3 position, Quaternion rotation);
    void WriteBackPoses();
    void WakeBodiesNear(const btCollisionObject& object);
    std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, detail::ColliderRecord& record);

    Engine& _engine;
    // Declared in the order Bullet needs them; the world goes first.
    std::unique_ptr<btOverlapFilterCallback> _pairFilter;
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btDbvtBroadphase> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;

    // In the order they joined, which fixes the order of everything physics does.
    std::vector<std::unique_ptr<detail::BodyRecord>> _bodies;
    std::vector<std::unique_ptr<detail::ColliderRecord>> _colliders;
    std::vector<std::unique_ptr<detail::JointRecord>> _joints;
    std::unordered_map<const GameObject*, detail::BodyRecord*> _bodyByObject;
    std::uint64_t _collidersJoined = 0;
    bool _structureDirty = false;

    ContactTracker _contacts;
    Subscription _fixedStep;
};

}  // namespace engine
