/*
 * Keeps a Bullet world in line with the engine's rigid bodies, colliders and joints, and advances
 * it once per fixed step. Components join through Add and leave through Remove; structural changes
 * mark records dirty, and Refresh rebuilds those, copies poses into Bullet and connects joints.
 * Meshes aside, solid colliders become parts of the nearest body at or above them, while triggers
 * and bodyless colliders get objects of their own. Step runs Refresh, the simulation, the
 * write-back of poses and the contact update, in that order. Bullet's user pointers lead from its
 * objects back to the records.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

using detail::BodyRecord;
using detail::ColliderRecord;
using detail::JointRecord;

// What a Bullet object's user index says its user pointer is.
constexpr int kBodyOwner = 1;
// An object with neither value, such as a query's probe with Bullet's default of -1, belongs to no
// record, and ColliderOf answers null for it.
constexpr int kColliderOwner = 2;

// Bullet keeps a shape's margin inside its outline; small shapes need a smaller one.
constexpr btScalar kDefaultMargin = 0.04f;

// Bodies this close to a static collider that moves or goes may be resting on it.
constexpr btScalar kWakeReach = 0.02f;

// Every surface grips alike; Bullet multiplies the two sides' values.
constexpr btScalar kFriction = 0.6f;

btTransform MakeTransform(Vector3 position, Quaternion rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// Serves only as a weight when RebuildBody averages the part positions; mass comes from the rigid
// body. A capsule is a cylinder plus two half balls: radius 0.5 and halfHeight 0.5 give 3.14159 *
// 0.25 * (1 + 0.667), about 1.31. Meshes weigh nothing because they never become parts.
float Volume(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            return 8.0f * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
        case ColliderShape::Kind::Sphere:
            return 4.18879f * shape.radius * shape.radius * shape.radius;
        case ColliderShape::Kind::Capsule:
            return 3.14159265f * shape.radius * shape.radius *
                   (2.0f * shape.halfHeight + 1.33333f * shape.radius);
        case ColliderShape::Kind::Mesh:
            return 0.0f;
    }
    return 0.0f;
}

// Pairs that the broadphase hands on: never a trigger (they look for overlaps themselves), never
// two static colliders, never a body that detects no collisions.
class PairFilter : public btOverlapFilterCallback {
public:
    // Once set on the pair cache, this replaces Bullet's own test of groups and masks. It is asked
    // when a pair is about to be cached, so a changed answer does not take out a pair that is
    // already there; rebuilding does, since it removes the object and adds it again.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        return Takes(proxy0) && Takes(proxy1) && (IsBody(proxy0) || IsBody(proxy1));
    }

private:
    static const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject);
    }
    static bool IsBody(const btBroadphaseProxy* proxy) {
        return ObjectOf(proxy)->getUserIndex() == kBodyOwner;
    }
    static bool Takes(const btBroadphaseProxy* proxy) {
        const btCollisionObject* object = ObjectOf(proxy);
        if (object->getUserIndex() == kBodyOwner) {
            return static_cast<const BodyRecord*>(object->getUserPointer())->rigidbody->detectCollisions();
        }
        if (object->getUserIndex() == kColliderOwner) {
            return !static_cast<const ColliderRecord*>(object->getUserPointer())->trigger;
        }
        return false;
    }
};

// The pose of `transform` in the frame of `ancestor` (its position, unrotated and unscaled), built
// from local values only so that it does not drift while the ancestor moves.
void PoseInAncestor(const Transform* transform, const Transform* ancestor, Vector3 localPoint,
                    Vector3& position, Quaternion& rotation) {
    Vector3 point = localPoint;
    Quaternion turn = Quaternion::identity();
    // Climbs one parent at a time, applying scale, rotation and position in that order. A point at
    // x = 0.5 on a child with scale 2 and local x = 1 becomes 2 * 0.5 + 1 = 2; an ancestor scaled
    // by 3 then puts it at 6. For a collider on the ancestor itself the loop does not run, and the
    // rotation stays identity.
    for (const Transform* at = transform; at && at != ancestor; at = at->parent()) {
        point = at->localRotation() * Vector3::Scale(at->localScale(), point) + at->localPosition();
        turn = at->localRotation() * turn;
    }
    position = Vector3::Scale(ancestor->lossyScale(), point);
    rotation = turn;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine)
    : _engine(engine),
      _pairFilter(std::make_unique<PairFilter>()),
      _configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      _dispatcher(std::make_unique<btCollisionDispatcher>(_configuration.get())),
      _broadphase(std::make_unique<btDbvtBroadphase>()),
      _solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      _world(std::make_unique<btDiscreteDynamicsWorld>(_dispatcher.get(), _broadphase.get(), _solver.get(),
                                                       _configuration.get())),
      _contacts(*this) {
    // One breaking distance for every shape, whatever its size.
    _dispatcher->setDispatcherFlags(0);
    _world->setGravity(btVector3(0, -9.81f, 0));
    _world->getPairCache()->setOverlapFilterCallback(_pairFilter.get());
    _fixedStep = engine.Phase(FramePhase::FixedStep).Subscribe([this] { Step(Time::fixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& joint : _joints) {
        // Constraints refer to bodies, so they leave the world first. The components' links are
        // cleared as well: a component that outlives the world then finds a null record, and
        // Remove returns at once.
        if (joint->constraint) _world->removeConstraint(joint->constraint.get());
        joint->joint->_record = nullptr;
        joint->joint->_world = nullptr;
    }
    for (auto& body : _bodies) {
        if (body->inWorld) _world->removeRigidBody(body->body.get());
        body->rigidbody->_record = nullptr;
        body->rigidbody->_world = nullptr;
    }
    for (auto& collider : _colliders) {
        if (collider->object) _world->removeCollisionObject(collider->object.get());
        collider->collider->_record = nullptr;
        collider->collider->_world = nullptr;
    }
    _joints.clear();
    _bodies.clear();
    _colliders.clear();
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().Service<PhysicsWorld>();
}

// ---- Membership ----

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    GameObject* owner = rigidbody.gameObject();
    // A second body on the same object gets no record, so the calls that look at `_record` first
    // pass over it.
    if (_bodyByObject.count(owner)) {
        Log::Error("Physics: " + owner->name() + " has more than one rigid body; only the first moves it.");
        return;
    }
    auto record = std::make_unique<BodyRecord>();
    record->rigidbody = &rigidbody;
    record->id = rigidbody.GetInstanceID();
    BodyRecord* added = record.get();
    _bodies.push_back(std::move(record));
    _bodyByObject[owner] = added;
    rigidbody._world = this;
    rigidbody._record = added;
    // Only colliders on the object or below it can belong to the new body.
    std::vector<ColliderRecord*> below;
    // The body is already in `_bodyByObject` here, so NearestBody can find it. A collider below
    // another, closer body keeps that one and is not attached again.
    for (Collider* collider : owner->GetComponentsInChildren<Collider>(true)) {
        if (Contains(collider)) below.push_back(collider->_record);
    }
    // Attaching in the order of joining keeps the outcome independent of the order in which the
    // hierarchy is walked.
    std::sort(below.begin(), below.end(),
              [](const ColliderRecord* x, const ColliderRecord* y) { return x->joined < y->joined; });
    for (ColliderRecord* collider : below) {
        BodyRecord* nearest = NearestBody(collider->collider->transform());
        if (nearest != collider->body) Attach(*collider, nearest);
    }
    // Joints waiting for a body may be waiting for this one.
    for (auto& joint : _joints) {
        if (!joint->constraint) joint->dirty = true;
    }
    _structureDirty = true;
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    BodyRecord* record = rigidbody._record;
    if (!record) return;
    // The joints go before the body does, because a constraint holds a reference to the
    // btRigidBody that is freed below.
    DetachJoints(*record);
    if (record->inWorld) {
        // The velocities return to the component, from which RebuildBody starts a new btRigidBody
        // if this one is added again.
        rigidbody._velocity = FromBullet(record->body->getLinearVelocity());
        rigidbody._angularVelocity = FromBullet(record->body->getAngularVelocity());
        WakeBodiesNear(*record->body);
        _world->removeRigidBody(record->body.get());
    }
    // Must come before the loop below, or NearestBody would find the body that is leaving and
    // attach its colliders to it once more.
    _bodyByObject.erase(rigidbody.gameObject());
    // A copy, because Attach erases from `record->colliders` while the loop runs.
    std::vector<ColliderRecord*> attached = record->colliders;
    for (ColliderRecord* collider : attached) Attach(*collider, NearestBody(collider->collider->transform()));
    rigidbody._record = nullptr;
    rigidbody._world = nullptr;
    std::erase_if(_bodies, [record](const auto& owned) { return owned.get() == record; });
    _structureDirty = true;
}

void PhysicsWorld::Add(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    record->id = collider.GetInstanceID();
    // The running number gives colliders a fixed order, by which each body's collider list is kept
    // sorted.
    record->joined = _collidersJoined++;
    ColliderRecord* added = record.get();
    _colliders.push_back(std::move(record));
    collider._world = this;
    collider._record = added;
    Attach(*added, NearestBody(collider.transform()));
}

void PhysicsWorld::Remove(Collider& collider) {
    ColliderRecord* record = collider._record;
    if (!record) return;
    // Its pairs are dropped while the id is still known, so that no exit is raised for a collider
    // that has gone.
    _contacts.Forget(record->id);
    RemoveObject(*record);
    LeaveBody(*record);
    collider._record = nullptr;
    collider._world = nullptr;
    std::erase_if(_colliders, [record](const auto& owned) { return owned.get() == record; });
    _structureDirty = true;
}

void PhysicsWorld::Add(FixedJoint& joint) {
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    joint._world = this;
    joint._record = record.get();
    _joints.push_back(std::move(record));
    _structureDirty = true;
}

void PhysicsWorld::Remove(FixedJoint& joint) {
    JointRecord* record = joint._record;
    if (!record) return;
    if (record->constraint) _world->removeConstraint(record->constraint.get());
    joint._record = nullptr;
    joint._world = nullptr;
    std::erase_if(_joints, [record](const auto& owned) { return owned.get() == record; });
}

void PhysicsWorld::JointChanged(FixedJoint& joint) {
    if (!joint._record) return;
    joint._record->dirty = true;
    // Discards the held pose: the next successful rebuild takes the objects as they then stand.
    // Rebuilds for other reasons leave `capture` alone and keep the old pose.
    joint._record->capture = true;
    _structureDirty = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& rigidbody, bool rebuild) {
    BodyRecord* record = rigidbody._record;
    if (!record) return;
    // Settings that need no rebuild go straight to Bullet while the body is in the world.
    // Otherwise the record waits for the next flush, which ends in ApplySettings anyway.
    if (rebuild || !record->inWorld) {
        record->dirty = true;
        _structureDirty = true;
    } else {
        ApplySettings(*record);
    }
}

btRigidBody* PhysicsWorld::Prepared(const Rigidbody& rigidbody) {
    if (!rigidbody._record) return nullptr;
    // Builds pending shapes and bodies so that the caller gets a current btRigidBody, but syncs no
    // poses and connects no joints; those wait for Refresh.
    FlushStructure();
    return rigidbody._record->inWorld ? rigidbody._record->body.get() : nullptr;
}

detail::BodyRecord* PhysicsWorld::RecordOf(const Rigidbody& rigidbody) const {
    return rigidbody._record;
}

bool PhysicsWorld::Contains(const Collider* collider) const {
    return collider && collider->_record && collider->_world == this;
}

Rigidbody* PhysicsWorld::BodyOf(const Collider* collider) const {
    if (!Contains(collider) || !collider->_record->body) return nullptr;
    return collider->_record->body->rigidbody;
}

bool PhysicsWorld::Detects(const ColliderRecord& record) {
    return !record.body || record.body->rigidbody->detectCollisions();
}

detail::ColliderRecord* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) const {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderOwner)
        return static_cast<ColliderRecord*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyOwner) return nullptr;
    const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
    // The index counts the children of the compound, which RebuildBody adds in the same order as
    // `parts`. An index of -1, meaning no child was reported, gives null, as does the slot of a
    // part that has left.
    if (childIndex < 0 || childIndex >= static_cast<int>(body->parts.size())) return nullptr;
    return body->parts[static_cast<std::size_t>(childIndex)];
}

// Starts at the collider's own object, so a body there wins over one on a parent. Null means that
// the collider is static.
BodyRecord* PhysicsWorld::NearestBody(const Transform* transform) const {
    for (const Transform* at = transform; at; at = at->parent()) {
        auto it = _bodyByObject.find(at->gameObject());
        if (it != _bodyByObject.end()) return it->second;
    }
    return nullptr;
}

// Moves a collider to another body, or to none. Whatever it was before, an object of its own or a
// part, is undone first, and nothing new is built here: the flags leave that to FlushStructure.
void PhysicsWorld::Attach(ColliderRecord& record, BodyRecord* body) {
    bool solid = !record.collider->isTrigger();
    LeaveBody(record);
    RemoveObject(record);
    record.body = body;
    if (body) {
        // Inserts by joining number, so the list stays sorted however often colliders change
        // bodies, and parts come out in the same order on each rebuild.
        auto at = std::upper_bound(
            body->colliders.begin(), body->colliders.end(), &record,
            [](const ColliderRecord* x, const ColliderRecord* y) { return x->joined < y->joined; });
        body->colliders.insert(at, &record);
    }
    record.built = false;
    if (body && solid) body->dirty = true;
    _structureDirty = true;
}

void PhysicsWorld::LeaveBody(ColliderRecord& record) {
    BodyRecord* body = record.body;
    if (!body) return;
    // The slot is emptied, not erased. Until the rebuild, Bullet's compound still has this child,
    // and the indexes of those after it must go on matching.
    for (auto& part : body->parts) {
        if (part == &record) part = nullptr;
    }
    if (record.IsPartOfBody()) body->dirty = true;
    std::erase(body->colliders, &record);
    record.body = nullptr;
}

// ---- Building ----

void PhysicsWorld::Refresh() {
    // Compares every collider with what was last built, so a new parent, size or trigger setting
    // is noticed without the game reporting it.
    for (auto& record : _colliders) {
        Collider* collider = record->collider;
        BodyRecord* nearest = NearestBody(collider->transform());
        if (nearest != record->body) Attach(*record, nearest);
        // The body is rebuilt if the collider was solid or is solid now: one that turns into a
        // trigger must leave the compound, one that turns solid must join it. Only a collider that
        // was and remains a trigger leaves the body alone.
        if (!record->built || record->shape != collider->Shape() ||
            record->trigger != collider->isTrigger()) {
            // A trigger follows its body without being a part of it.
            if (record->body && (!record->trigger || !collider->isTrigger())) record->body->dirty = true;
            record->built = false;
            _structureDirty = true;
        } else if (record->IsPartOfBody()) {
            Vector3 position;
            Quaternion rotation;
            // Exact comparison works here because the pose comes from local values: a moving body
            // leaves them unchanged, and only a part shifted within its body differs.
            PoseInAncestor(collider->transform(), record->body->rigidbody->transform(),
                           collider->LocalCenter(), position, rotation);
            if (!(position == record->partPosition && rotation == record->partRotation)) {
                record->body->dirty = true;
                _structureDirty = true;
            }
        }
    }
    // Building comes before posing: SyncPoses skips bodies not yet in the world, and joints need
    // both of their bodies there.
    FlushStructure();
    SyncPoses();
    // After the poses, so that a joint connecting now holds the bodies where the game put them.
    for (auto& joint : _joints) {
        // A joint that goes at the end of the frame lets go at once: a thrown body must not drag its
        // thrower through the rest of the frame's steps.
        if (joint->joint->IsDestroyRequested()) {
            if (joint->constraint) {
                _world->removeConstraint(joint->constraint.get());
                joint->constraint.reset();
            }
            continue;
        }
        if (joint->dirty) RebuildJoint(*joint);
    }
}

void PhysicsWorld::FlushStructure() {
    if (!_structureDirty) return;
    _structureDirty = false;
    // Colliders come first, since RebuildBody reads the shape and trigger setting that
    // BuildCollider stores and passes over colliders that are not built.
    for (auto& record : _colliders) {
        if (!record->built) BuildCollider(*record);
    }
    for (auto& record : _bodies) {
        if (record->dirty) RebuildBody(*record);
    }
}

std::unique_ptr<btCollisionShape> PhysicsWorld::BuildShape(const ColliderShape& shape,
                                                           ColliderRecord& record) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 half = shape.halfExtents;
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            float smallest = std::min({half.x, half.y, half.z});
            box->setMargin(std::min(kDefaultMargin, smallest * 0.5f));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case ColliderShape::Kind::Capsule: {
            // Bullet's capsule height is the distance between the centres of the two end balls,
            // without the caps. Radius 0.5 and halfHeight 0.5 give a height of 1 and a capsule 2
            // units long. An axis other than 0 or 2 means Y.
            float height = 2.0f * shape.halfHeight;
            if (shape.axis == 0) return std::make_unique<btCapsuleShapeX>(shape.radius, height);
            if (shape.axis == 2) return std::make_unique<btCapsuleShapeZ>(shape.radius, height);
            return std::make_unique<btCapsuleShape>(shape.radius, height);
        }
        case ColliderShape::Kind::Mesh: {
            if (!shape.mesh || shape.mesh->triangles.empty()) return nullptr;
            // btTriangleIndexVertexArray only points at its vertices and indices, so both are
            // copied into the record, which must keep them for as long as the shape lives. The
            // scale is baked into the copy.
            record.meshVertices.clear();
            for (Vector3 vertex : shape.mesh->vertices) {
                Vector3 scaled = Vector3::Scale(vertex, shape.meshScale);
                record.meshVertices.insert(record.meshVertices.end(), {scaled.x, scaled.y, scaled.z});
            }
            record.meshIndices = shape.mesh->triangles;
            record.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(record.meshIndices.size() / 3), record.meshIndices.data(),
                static_cast<int>(3 * sizeof(int)), static_cast<int>(shape.mesh->vertices.size()),
                record.meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
            return std::make_unique<btBvhTriangleMeshShape>(record.meshArray.get(), true);
        }
    }
    return nullptr;
}

void PhysicsWorld::BuildCollider(ColliderRecord& record) {
    Collider* collider = record.collider;
    RemoveObject(record);
    record.shape = collider->Shape();
    record.trigger = collider->isTrigger();
    // Set even when no object results, as with an empty mesh, so that Refresh does not try again
    // until the shape or the trigger setting changes.
    record.built = true;
    if (record.IsPartOfBody()) return;  // the body builds its parts
    bool mesh = record.shape.kind == ColliderShape::Kind::Mesh;
    if (mesh && record.trigger) {
        if (!record.leftOut) {
            Log::Warning("Physics: the mesh collider of " + collider->gameObject()->name() +
                         " cannot be a trigger and is left out.");
        }
        record.leftOut = true;
        return;
    }
    record.bulletShape = BuildShape(record.shape, record);
    if (!record.bulletShape) return;
    record.object = std::make_unique<btCollisionObject>();
    record.object->setCollisionShape(record.bulletShape.get());
    // The owner index and pointer must be set before addCollisionObject, because adding can
    // already form pairs, and PairFilter reads both.
    record.object->setUserIndex(kColliderOwner);
    record.object->setUserPointer(&record);
    // Two such surfaces meet with a combined friction of 0.6 * 0.6 = 0.36.
    record.object->setFriction(kFriction);
    record.object->setCollisionFlags(record.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE
                                                    : btCollisionObject::CF_STATIC_OBJECT);
    // Static objects never wake a pair of their own; bodies touching them do. A trigger stays awake:
    // Bullet's box-against-box test skips a pair of which neither side is awake, so a sleeping
    // trigger would lose a box that came to rest inside it.
    record.object->setActivationState(record.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    // Kept to compare against: SyncPoses moves the object only when the collider's pose differs
    // from these two.
    record.objectPosition = collider->WorldCenter();
    record.objectRotation = collider->transform()->rotation();
    record.object->setWorldTransform(MakeTransform(record.objectPosition, record.objectRotation));
    _world->addCollisionObject(record.object.get());
    // A new solid collider may appear against a sleeping body, which would otherwise not react to
    // it. Triggers push nothing and wake nobody.
    if (!record.trigger) WakeBodiesNear(*record.object);
}

void PhysicsWorld::RemoveObject(ColliderRecord& record) {
    if (!record.object) return;
    // Bodies resting on the collider are woken while its shape and pose can still be read; asleep,
    // they would stay hanging in the air.
    if (!record.trigger) WakeBodiesNear(*record.object);
    _world->removeCollisionObject(record.object.get());
    // Freed from the user to the used: the object points at the shape, and a mesh shape points at
    // its vertex array.
    record.object.reset();
    record.bulletShape.reset();
    record.meshArray.reset();
}

// Takes the body out of the world, gives it a new compound from its solid colliders, and adds it
// again. An existing btRigidBody is kept, and its velocity with it. Joints are only detached and
// marked here; the next Refresh connects them.
void PhysicsWorld::RebuildBody(BodyRecord& record) {
    record.dirty = false;
    Rigidbody& rigidbody = *record.rigidbody;
    Transform* transform = rigidbody.transform();
    DetachJoints(record);
    if (record.inWorld) {
        _world->removeRigidBody(record.body.get());
        record.inWorld = false;
    }

    // The parts, their poses in the body's frame and the centre of mass they give.
    std::vector<ColliderRecord*> parts;
    float totalVolume = 0;
    Vector3 weighted;
    for (ColliderRecord* collider : record.colliders) {
        if (collider->trigger || !collider->built) continue;
        if (collider->shape.kind == ColliderShape::Kind::Mesh) {
            if (!collider->leftOut) {
                Log::Warning("Physics: the mesh collider of " + collider->collider->gameObject()->name() +
                             " is static geometry and is left out of its rigid body.");
            }
            collider->leftOut = true;
            continue;
        }
        Collider* part = collider->collider;
        PoseInAncestor(part->transform(), transform, part->LocalCenter(), collider->partPosition,
                       collider->partRotation);
        float volume = Volume(collider->shape);
        totalVolume += volume;
        weighted += collider->partPosition * volume;
        parts.push_back(collider);
    }
    // The mean of the part positions, weighted by volume. A part of volume 1 at x = 0 and one of
    // volume 3 at x = 2 give x = 6 / 4 = 1.5. Without parts, the object's origin serves.
    record.centerOfMass = totalVolume > 0 ? weighted / totalVolume : Vector3::zero();

    auto compound = std::make_unique<btCompoundShape>(false);
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    for (ColliderRecord* part : parts) {
        shapes.push_back(BuildShape(part->shape, *part));
        // Bullet takes a body's origin as its centre of mass, so each part is placed relative to
        // that centre. Meshes were left out above, so BuildShape returns a shape for every part.
        compound->addChildShape(MakeTransform(part->partPosition - record.centerOfMass, part->partRotation),
                                shapes.back().get());
    }
    float mass = rigidbody.isKinematic() ? 0.0f : rigidbody.mass();
    btVector3 inertia(0, 0, 0);
    if (mass > 0) {
        if (parts.empty()) {
            // Bullet reads zero inertia as a body that cannot be turned, so one without parts gets
            // a small inertia in proportion to its mass.
            inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
        } else {
            compound->calculateLocalInertia(mass, inertia);
        }
    }
    // Only a first build takes the velocities stored in the component; later builds leave the
    // btRigidBody its own.
    if (!record.body) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound.get(), inertia);
        info.m_friction = kFriction;
        record.body = std::make_unique<btRigidBody>(info);
        record.body->setUserIndex(kBodyOwner);
        record.body->setUserPointer(&record);
        record.body->setLinearVelocity(ToBullet(rigidbody._velocity));
        record.body->setAngularVelocity(ToBullet(rigidbody._angularVelocity));
    } else {
        // The body points at the new compound before the old one is freed below.
        record.body->setCollisionShape(compound.get());
        record.body->setMassProps(mass, inertia);
    }
    // The old compound goes before the old part shapes it points at.
    record.compound = std::move(compound);
    record.partShapes = std::move(shapes);
    record.parts = parts;

    int flags = record.body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rigidbody.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    record.body->setCollisionFlags(flags);
    if (rigidbody.isKinematic()) {
        // A sleeping kinematic body would neither push anything nor meet static colliders.
        record.body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Bullet's setActivationState, and with it activate, does not leave DISABLE_DEACTIVATION.
        // Without the forced change, a body that was once kinematic could never fall asleep again.
        if (record.body->getActivationState() == DISABLE_DEACTIVATION)
            record.body->forceActivationState(ACTIVE_TAG);
        record.body->activate(true);
    }

    Vector3 position = transform->position();
    Quaternion rotation = transform->rotation();
    // From the object's pose to that of the centre of mass: an unrotated object at x = 10 with its
    // centre at 1.5 puts the body at 11.5. WriteBackPoses takes the same offset off again.
    btTransform pose = MakeTransform(position + rotation * record.centerOfMass, rotation);
    record.body->setWorldTransform(pose);
    record.body->setInterpolationWorldTransform(pose);
    // Noted as known, so that SyncPoses does not take the fresh pose for a move by the game.
    record.knownPosition = position;
    record.knownRotation = rotation;
    // The world-space inertia depends on the rotation and the mass just set, so it is computed
    // after both.
    record.body->updateInertiaTensor();
    _world->addRigidBody(record.body.get());
    record.inWorld = true;
    // After adding, which puts the world's gravity on every dynamic body.
    ApplySettings(record);
    // Also reaches joints that had no constraint because this body was not in the world, which
    // DetachJoints passes over.
    for (auto& joint : _joints) {
        if (joint->joint->GetComponent<Rigidbody>() == &rigidbody ||
            joint->joint->connectedBody() == &rigidbody)
            joint->dirty = true;
    }
}

void PhysicsWorld::ApplySettings(BodyRecord& record) {
    const Rigidbody& rigidbody = *record.rigidbody;
    btRigidBody& body = *record.body;
    // The engine's drag divides velocity by (1 + drag * step) each step; Bullet's damping d
    // multiplies it by (1 - d) ^ step.
    float step = Time::fixedDeltaTime();
    auto damping = [step](float drag) {
        if (drag <= 0 || step <= 0) return 0.0f;
        // With a drag of 1 and a step of 0.02, a step should leave 1 / 1.02 = 0.9804 of the speed.
        // That gives d = 1 - 1.02 ^ -50, about 0.628, and 0.372 ^ 0.02 is 0.9804 again.
        return Mathf::Clamp(1.0f - std::pow(1.0f + drag * step, -1.0f / step), 0.0f, 1.0f);
    };
    body.setDamping(damping(rigidbody.drag()), damping(rigidbody.angularDrag()));

    int flags = body.getFlags();
    if (rigidbody.useGravity()) {
        body.setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(_world->getGravity());
    } else {
        // The flag only stops the world from assigning its gravity; the value the body already has
        // would go on acting, so it is set to zero too.
        body.setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }

    RigidbodyConstraints frozen = rigidbody.constraints();
    // Bullet multiplies motion along or about each world axis by these factors: 0 freezes the
    // axis, 1 leaves it free.
    auto free = [frozen](RigidbodyConstraints axis) { return HasAny(frozen, axis) ? 0.0f : 1.0f; };
    body.setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                   free(RigidbodyConstraints::FreezePositionY),
                                   free(RigidbodyConstraints::FreezePositionZ)));
    body.setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                    free(RigidbodyConstraints::FreezeRotationY),
                                    free(RigidbodyConstraints::FreezeRotationZ)));

    if (rigidbody.collisionDetectionMode() == CollisionDetectionMode::Discrete || record.parts.empty()) {
        body.setCcdMotionThreshold(0);
        body.setCcdSweptSphereRadius(0);
    } else {
        btVector3 low, high;
        record.compound->getAabb(btTransform::getIdentity(), low, high);
        btVector3 size = high - low;
        // Bullet sweeps a ball along the path when a step's motion exceeds the threshold. A body
        // 0.2 thick gets a threshold of 0.1 and a ball of radius 0.08, so with a step of 0.02 it
        // is swept above 5 units a second. The lower bound keeps the threshold from being zero,
        // which would switch sweeping off.
        float smallest = std::max(0.001f, std::min({size.x(), size.y(), size.z()}));
        body.setCcdMotionThreshold(smallest * 0.5f);
        body.setCcdSweptSphereRadius(smallest * 0.4f);
    }
}

void PhysicsWorld::DetachJoints(const BodyRecord& record) {
    for (auto& joint : _joints) {
        // `a` and `b` count only while there is a constraint. Afterwards they may point at a
        // record that has been freed, and RebuildJoint looks both up anew.
        if (joint->constraint && (joint->a == &record || joint->b == &record)) {
            _world->removeConstraint(joint->constraint.get());
            joint->constraint.reset();
            joint->dirty = true;
        }
    }
}

void PhysicsWorld::RebuildJoint(JointRecord& record) {
    // Cleared before the early returns below: a joint that lacks a body then rests until Add or
    // RebuildBody marks it again, and is not tried on each Refresh.
    record.dirty = false;
    if (record.constraint) {
        _world->removeConstraint(record.constraint.get());
        record.constraint.reset();
    }
    FixedJoint& joint = *record.joint;
    auto* own = joint.GetComponent<Rigidbody>();
    record.a = own ? own->_record : nullptr;
    if (!record.a || !record.a->inWorld) {
        if (!record.warned) {
            Log::Warning("Physics: the fixed joint of " + joint.gameObject()->name() +
                         " needs a rigid body on its object.");
        }
        record.warned = true;
        return;
    }
    Rigidbody* other = joint.connectedBody();
    record.b = other ? other->_record : nullptr;
    if (other == own) {
        Log::Warning("Physics: the fixed joint of " + joint.gameObject()->name() +
                     " is connected to itself.");
        return;
    }
    // A connected body out of the world holds nothing until it comes back.
    if (other && (!record.b || !record.b->inWorld)) return;
    // The joint holds the two objects (not their centres of mass) as they were when it connected,
    // so that rebuilding a body for another reason does not shift what it holds.
    // The objects' poses before any move still due in this step: their transforms, which a move of a
    // dynamic body only reaches after the step (physics already stands it at the move's end).
    auto poseOf = [](const Rigidbody& body) {
        return MakeTransform(body.transform()->position(), body.transform()->rotation());
    };
    btRigidBody& a = *record.a->body;
    btTransform comA(btQuaternion::getIdentity(), ToBullet(record.a->centerOfMass));
    btTransform objectA = poseOf(*own);
    if (record.b) {
        btRigidBody& b = *record.b->body;
        btTransform comB(btQuaternion::getIdentity(), ToBullet(record.b->centerOfMass));
        btTransform objectB = poseOf(*other);
        // The pose of the joint's object in the frame of the connected one. With the latter at y =
        // 1 and the former at y = 3, both unrotated, the held offset is y = 2.
        if (record.capture) record.held = objectB.inverse() * objectA;
        // The inverse centres of mass lead from each body's origin back to its object, so both
        // frames describe the pose of the joint's object and agree when nothing has moved since
        // the capture.
        record.constraint =
            std::make_unique<btFixedConstraint>(a, b, comA.inverse(), comB.inverse() * record.held);
        // True switches off collisions between the two joined bodies, which may well overlap while
        // held together.
        _world->addConstraint(record.constraint.get(), true);
    } else {
        // Bullet's fixed body stands at the world's origin, so the held pose is simply the
        // object's pose in the world.
        if (record.capture) record.held = objectA;
        record.constraint = std::make_unique<btFixedConstraint>(a, btTypedConstraint::getFixedBody(),
                                                                comA.inverse(), record.held);
        _world->addConstraint(record.constraint.get(), false);
    }
    // Bullet's default corrects a fifth of the error a step, so a body held to one that walks at 5 m/s
    // trails it by half a metre; a joint holds, so the whole error is corrected in the step.
    for (int axis = 0; axis < 6; ++axis) record.constraint->setParam(BT_CONSTRAINT_STOP_ERP, 1.0f, axis);
    // Cleared only once a constraint exists, so a capture asked for while a body was missing is
    // still due when it arrives.
    record.capture = false;
    a.activate(true);
}

// ---- Poses ----

void PhysicsWorld::SyncPoses() {
    for (auto& record : _bodies) {
        if (!record->inWorld) continue;
        Transform* transform = record->rigidbody->transform();
        Vector3 position = transform->position();
        Quaternion rotation = transform->rotation();
        // The known pose is the one physics last agreed on with the transform, so any difference
        // means that the game moved the object, and the body jumps there.
        if (!(position == record->knownPosition && rotation == record->knownRotation))
            Teleport(*record, position, rotation);
        if (!record->movePosition && !record->moveRotation) continue;
        // A move may name only a position or only a rotation; the transform supplies the other.
        Vector3 targetPosition = record->movePosition.value_or(position);
        Quaternion targetRotation = record->moveRotation.value_or(rotation).normalized();
        record->movePosition.reset();
        record->moveRotation.reset();
        if (record->rigidbody->isKinematic()) {
            // Bullet takes the kinematic body's velocity from the move, so that it pushes.
            record->body->setWorldTransform(
                MakeTransform(targetPosition + targetRotation * record->centerOfMass, targetRotation));
            record->movedInStep = true;
        } else {
            Teleport(*record, targetPosition, targetRotation);
            // The transform shows the move only after the step: a query that syncs the poses before it
            // must not take the old transform for the game putting the body back.
            record->knownPosition = position;
            record->knownRotation = rotation;
            record->movedInStep = true;
        }
    }
    for (auto& record : _colliders) {
        if (!record->object) continue;
        Vector3 position = record->collider->WorldCenter();
        Quaternion rotation = record->collider->transform()->rotation();
        if (position == record->objectPosition && rotation == record->objectRotation) continue;
        // Woken twice, before and after the move: bodies that rested on the collider lose their
        // support, and those at the new place may now be touched.
        if (!record->trigger) WakeBodiesNear(*record->object);
        record->objectPosition = position;
        record->objectRotation = rotation;
        record->object->setWorldTransform(MakeTransform(position, rotation));
        _world->updateSingleAabb(record->object.get());
        if (!record->trigger) WakeBodiesNear(*record->object);
    }
}

void PhysicsWorld::Teleport(BodyRecord& record, Vector3 position, Quaternion rotation) {
    btTransform pose = MakeTransform(position + rotation * record.centerOfMass, rotation);
    record.body->setWorldTransform(pose);
    // The interpolation pose is moved along, so the jump is not read as motion. The body keeps its
    // velocity, and its bounding box is updated at once so that queries find it at the new place.
    record.body->setInterpolationWorldTransform(pose);
    record.body->activate(true);
    _world->updateSingleAabb(record.body.get());
    record.knownPosition = position;
    record.knownRotation = rotation;
}

void PhysicsWorld::WriteBackPoses() {
    for (auto& record : _bodies) {
        if (!record->inWorld) continue;
        bool moved = record->movedInStep;
        record->movedInStep = false;
        // A kinematic body is written back only after a requested move, since otherwise its
        // transform leads. A dynamic one is written if it was awake when the step began, which
        // includes a body that fell asleep during it.
        if (record->rigidbody->isKinematic() ? !moved : !(record->awakeBeforeStep || moved)) continue;
        const btTransform& pose = record->body->getWorldTransform();
        Quaternion rotation = FromBullet(pose.getRotation());
        Vector3 position = FromBullet(pose.getOrigin()) - rotation * record->centerOfMass;
        Transform* transform = record->rigidbody->transform();
        transform->SetPositionAndRotation(position, rotation);
        // Read back from the transform, not taken from the values written: the way through local
        // coordinates can round them, and SyncPoses compares exactly, so a tiny difference would
        // count as a teleport.
        record->knownPosition = transform->position();
        record->knownRotation = transform->rotation();
    }
}

// Uses the object's present pose and shape, so callers must ask before they move or remove it. The
// test is by bounding boxes and may wake a body that touches nothing, which does no more than let
// it settle again.
void PhysicsWorld::WakeBodiesNear(const btCollisionObject& object) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            // The upcast gives null for static colliders and triggers, which are plain collision
            // objects.
            auto* body = btRigidBody::upcast(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (body && !body->isStaticOrKinematicObject()) body->activate(true);
            return true;
        }
    } waker;
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    btVector3 reach(kWakeReach, kWakeReach, kWakeReach);
    _broadphase->aabbTest(low - reach, high + reach, waker);
}

// ---- Stepping ----

void PhysicsWorld::Step(float seconds) {
    Refresh();
    for (auto& record : _bodies) {
        if (!record->inWorld) continue;
        // Recorded after Refresh, which may wake, move or rebuild bodies, and before the
        // simulation, whose contacts change these velocities.
        record->awakeBeforeStep = record->body->isActive();
        record->velocityBeforeStep = FromBullet(record->body->getLinearVelocity());
        record->angularVelocityBeforeStep = FromBullet(record->body->getAngularVelocity());
    }
    // With no substeps allowed, Bullet makes a single step of exactly `seconds` instead of
    // gathering time and cutting it into steps of its own.
    _world->stepSimulation(seconds, 0);
    WriteBackPoses();
    // Triggers on a moving body are separate objects that follow their transforms, so they reach
    // their new place only after the write-back. The contact update below would otherwise test
    // them where they stood before the step.
    SyncPoses();
    // Bullet's bounding boxes are those from before the move; the overlap tests need the new ones.
    _world->updateAabbs();
    _contacts.Update();
}

}  // namespace engine
