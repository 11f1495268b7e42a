#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

using detail::ColliderRecord;

// Points of a pair closer than this, or pushed apart in the step, make a touch.
constexpr btScalar kContactOffset = 0.01f;

// The colliders that one trigger really overlaps (Bullet's broadphase only knows bounding boxes).
class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const PhysicsWorld& world, const btCollisionObject* self, bool selfIsStatic)
        : _world(world), _self(self), _selfIsStatic(selfIsStatic) {}

    // A static trigger can only meet bodies; skipping other static objects saves their tests.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!_selfIsStatic) return true;
        const ColliderRecord* other =
            _world.ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), -1);
        return !other || other->body;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > 0) return 0;
        bool selfFirst = wrap0->getCollisionObject() == _self;
        ColliderRecord* other = selfFirst ? _world.ColliderOf(wrap1->getCollisionObject(), index1)
                                          : _world.ColliderOf(wrap0->getCollisionObject(), index0);
        if (other && std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }

    std::vector<ColliderRecord*> found;

private:
    const PhysicsWorld& _world;
    const btCollisionObject* _self;
    bool _selfIsStatic;
};

std::pair<int, int> KeyOf(int a, int b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

}  // namespace

void ContactTracker::Forget(int colliderId) {
    auto involves = [colliderId](const auto& entry) {
        return entry.first.first == colliderId || entry.first.second == colliderId;
    };
    std::erase_if(_overlaps, involves);
    std::erase_if(_touches, involves);
}

std::map<ContactTracker::Key, ContactTracker::Overlap> ContactTracker::FindOverlaps() const {
    std::map<Key, Overlap> overlaps;
    for (const auto& record : _world.colliders()) {
        if (!record->trigger || !record->object || !PhysicsWorld::Detects(*record)) continue;
        OverlapCollector collector(_world, record->object.get(), record->body == nullptr);
        _world.bullet().contactTest(record->object.get(), collector);
        for (ColliderRecord* other : collector.found) {
            if (other == record.get() || !PhysicsWorld::Detects(*other)) continue;
            if (!record->body && !other->body) continue;
            if (record->body && record->body == other->body) continue;
            Key key = KeyOf(record->id, other->id);
            if (overlaps.count(key)) continue;
            bool recordFirst = record->id < other->id;
            overlaps[key] = Overlap{recordFirst ? record->collider : other->collider,
                                    recordFirst ? other->collider : record->collider};
        }
    }
    return overlaps;
}

std::map<ContactTracker::Key, ContactTracker::Touch> ContactTracker::FindTouches() const {
    std::map<Key, Touch> touches;
    btDispatcher& dispatcher = *_world.bullet().getDispatcher();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > kContactOffset && point.getAppliedImpulse() <= 0) continue;
            ColliderRecord* first = _world.ColliderOf(manifold.getBody0(), point.m_index0);
            ColliderRecord* second = _world.ColliderOf(manifold.getBody1(), point.m_index1);
            if (!first || !second) continue;
            // Bullet's normal points from the second body towards the first.
            Vector3 normal = FromBullet(point.m_normalWorldOnB);
            if (first->id > second->id) {
                std::swap(first, second);
                normal = -normal;
            }
            Key key{first->id, second->id};
            auto [it, added] = touches.try_emplace(key);
            Touch& touch = it->second;
            if (added) {
                touch.a = first->collider;
                touch.b = second->collider;
            }
            Vector3 at =
                (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f;
            touch.impulseOnA += normal * point.getAppliedImpulse();
            touch.pointSum += at;
            touch.contactsOnA.push_back(ContactPoint{at, normal, point.getDistance()});
        }
    }
    return touches;
}

Vector3 ContactTracker::VelocityAt(const Collider* collider, Vector3 point, bool beforeStep) const {
    Rigidbody* rigidbody = _world.BodyOf(collider);
    if (!rigidbody) return Vector3::zero();
    const detail::BodyRecord& record = *_world.RecordOf(*rigidbody);
    if (!record.inWorld) return Vector3::zero();
    Vector3 linear = beforeStep ? record.velocityBeforeStep : FromBullet(record.body->getLinearVelocity());
    Vector3 angular =
        beforeStep ? record.angularVelocityBeforeStep : FromBullet(record.body->getAngularVelocity());
    Vector3 center = FromBullet(record.body->getCenterOfMassPosition());
    return linear + Vector3::Cross(angular, point - center);
}

ContactTracker::Change ContactTracker::MakeCollisionChange(Change::Kind kind, const Touch& touch,
                                                           bool entering) const {
    Change change{kind, touch.a, touch.b, Collision(touch.b.get(), _world.BodyOf(touch.b.get())),
                  Collision(touch.a.get(), _world.BodyOf(touch.a.get()))};
    Vector3 at = touch.contactsOnA.empty() ? Vector3::zero()
                                           : touch.pointSum / static_cast<float>(touch.contactsOnA.size());
    Vector3 relative = VelocityAt(touch.b.get(), at, entering) - VelocityAt(touch.a.get(), at, entering);
    change.forA.relativeVelocity = relative;
    change.forB.relativeVelocity = -relative;
    if (entering) {
        change.forA.impulse = touch.impulseOnA;
        change.forB.impulse = -touch.impulseOnA;
        change.forA.contacts = touch.contactsOnA;
        change.forB.contacts = touch.contactsOnA;
        for (ContactPoint& point : change.forB.contacts) point.normal = -point.normal;
    }
    return change;
}

void ContactTracker::Update() {
    std::map<Key, Overlap> overlaps = FindOverlaps();
    std::map<Key, Touch> touches = FindTouches();

    // Enters before exits, so that an object passing from one of its colliders to another in the
    // same step never seems to have left.
    std::vector<Change> changes;
    for (const auto& [key, overlap] : overlaps) {
        if (!_overlaps.count(key))
            changes.push_back({Change::Kind::TriggerEnter, overlap.a, overlap.b, {}, {}});
    }
    for (const auto& [key, overlap] : _overlaps) {
        if (!overlaps.count(key))
            changes.push_back({Change::Kind::TriggerExit, overlap.a, overlap.b, {}, {}});
    }
    for (const auto& [key, touch] : touches) {
        if (!_touches.count(key))
            changes.push_back(MakeCollisionChange(Change::Kind::CollisionEnter, touch, true));
    }
    for (const auto& [key, touch] : _touches) {
        if (!touches.count(key))
            changes.push_back(MakeCollisionChange(Change::Kind::CollisionExit, touch, false));
    }
    // Handlers that switch colliders off change the new sets, not the list being delivered.
    _overlaps = std::move(overlaps);
    _touches = std::move(touches);
    for (const Change& change : changes) Deliver(change);
}

void ContactTracker::Deliver(const Change& change) {
    Notify(change.a.get(), change, true);
    Notify(change.b.get(), change, false);
}

void ContactTracker::Notify(Collider* self, const Change& change, bool sideA) {
    Collider* a = change.a.get();
    Collider* b = change.b.get();
    if (!_world.Contains(a) || !_world.Contains(b)) return;
    Collider* other = sideA ? b : a;
    const Collision& collision = sideA ? change.forA : change.forB;

    std::vector<Ref<GameObject>> receivers{self->gameObject()};
    if (Rigidbody* body = _world.BodyOf(self); body && body->gameObject() != self->gameObject())
        receivers.emplace_back(body->gameObject());
    for (const Ref<GameObject>& receiver : receivers) {
        if (!receiver) continue;
        std::vector<Ref<Component>> components;
        for (Component* component : receiver->GetComponents<Component>()) components.emplace_back(component);
        for (const Ref<Component>& component : components) {
            if (!component || component->IsDestroyRequested()) continue;
            // A handler before this one may have taken a collider out of the world.
            if (!_world.Contains(a) || !_world.Contains(b)) return;
            switch (change.kind) {
                case Change::Kind::TriggerEnter:
                    component->OnTriggerEnter(other);
                    break;
                case Change::Kind::TriggerExit:
                    component->OnTriggerExit(other);
                    break;
                case Change::Kind::CollisionEnter:
                    component->OnCollisionEnter(collision);
                    break;
                case Change::Kind::CollisionExit:
                    component->OnCollisionExit(collision);
                    break;
            }
        }
    }
}

}  // namespace engine
