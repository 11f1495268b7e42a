/*
 * Turns the state Bullet leaves after a step into enter and exit callbacks. Update() first gathers
 * this step's trigger overlaps and touching points, then merges them with the sorted lists of the
 * step before, queues the differences in `_changes` and delivers them last. Pairs that already
 * touched only have their points summed; new pairs are recorded as runs, so that their manifolds
 * can be read again for the details of the enter. Both merges depend on lists sorted by key, with
 * the collider of the smaller id as side a.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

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
    OverlapCollector(const PhysicsWorld& world, const btCollisionObject* self, bool selfIsStatic,
                     std::vector<ColliderRecord*>& found)
        : _world(world), _self(self), _selfIsStatic(selfIsStatic), _found(found) {}

    // A static trigger can only meet bodies; skipping other static objects saves their tests.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!_selfIsStatic) return true;
        // Asks for the object as a whole, with no part index. Where that names no collider the
        // object is let through, and addSingleResult() finds the part from the contact's own
        // index.
        const ColliderRecord* other =
            _world.ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject), -1);
        return !other || other->body;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // A positive distance is a gap. Surfaces that just meet, at distance 0, count as
        // overlapping.
        if (point.getDistance() > 0) return 0;
        // The trigger may come as either of the two objects, so the other one is picked by
        // comparison, together with the index that belongs to it.
        bool selfFirst = wrap0->getCollisionObject() == _self;
        ColliderRecord* other = selfFirst ? _world.ColliderOf(wrap1->getCollisionObject(), index1)
                                          : _world.ColliderOf(wrap0->getCollisionObject(), index0);
        // One collider can give several contact points but is listed once.
        if (other && std::find(_found.begin(), _found.end(), other) == _found.end()) _found.push_back(other);
        return 0;
    }

private:
    const PhysicsWorld& _world;
    const btCollisionObject* _self;
    bool _selfIsStatic;
    std::vector<ColliderRecord*>& _found;
};

// Whether a manifold point makes its pair touch.
bool Touches(const btManifoldPoint& point) {
    // A point 0.02 apart counts only with a positive impulse, as when a fast body was stopped and
    // bounced off within the step; one 0.005 apart counts even without an impulse.
    return !(point.getDistance() > kContactOffset && point.getAppliedImpulse() <= 0);
}

}  // namespace

// Both lists hold plain pointers, so pairs of a collider that leaves must go before it can be
// destroyed. The id may be in either half of the key. Erasing keeps the order of the rest, which
// the merges need.
void ContactTracker::Forget(int colliderId) {
    auto id = static_cast<std::uint32_t>(colliderId);
    auto involves = [id](const auto& pair) { return pair.key >> 32 == id || (pair.key & 0xFFFFFFFFu) == id; };
    std::erase_if(_overlaps, involves);
    std::erase_if(_touches, involves);
}

void ContactTracker::FindOverlaps() {
    _foundOverlaps.clear();
    for (const auto& record : _world.colliders()) {
        if (!record->trigger || !record->object || !PhysicsWorld::Detects(*record)) continue;
        _overlapping.clear();
        OverlapCollector collector(_world, record->object.get(), record->body == nullptr, _overlapping);
        _world.bullet().contactTest(record->object.get(), collector);
        for (ColliderRecord* other : _overlapping) {
            if (other == record.get() || !PhysicsWorld::Detects(*other)) continue;
            // Two static colliders make no pair, and neither do two parts of one body.
            if (!record->body && !other->body) continue;
            if (record->body && record->body == other->body) continue;
            // Ordering by id gives a pair the same key and sides whichever trigger found it: ids
            // 12 and 7 give 7 in the high half and 12 in the low half.
            bool recordFirst = record->id < other->id;
            const ColliderRecord& a = recordFirst ? *record : *other;
            const ColliderRecord& b = recordFirst ? *other : *record;
            _foundOverlaps.push_back({KeyOf(a.id, b.id), a.collider, b.collider});
        }
    }
    // Two triggers that overlap find each other.
    auto byKey = [](const Overlap& x, const Overlap& y) { return x.key < y.key; };
    // std::unique drops only neighbouring duplicates, and CompareOverlaps() walks this list in key
    // order.
    std::sort(_foundOverlaps.begin(), _foundOverlaps.end(), byKey);
    auto sameKey = [](const Overlap& x, const Overlap& y) { return x.key == y.key; };
    _foundOverlaps.erase(std::unique(_foundOverlaps.begin(), _foundOverlaps.end(), sameKey),
                         _foundOverlaps.end());
}

void ContactTracker::FindTouches() {
    // Entry i belongs to `_touches[i]`, and so does `_touchKeys[i]`. `_touches` must not change
    // between here and the end of the merge in CompareTouches(). A count still at 0 by then means
    // that the pair has parted.
    _stillTouching.assign(_touches.size(), PointSum{});
    _touchKeys.clear();
    for (const Touch& touch : _touches) _touchKeys.push_back(touch.key);
    _foundRuns.clear();
    btDispatcher& dispatcher = *_world.bullet().getDispatcher();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        // A manifold nearly always holds one pair; a body of several parts may mix them.
        PointSum* points = nullptr;
        Key key = 0;
        int index0 = 0, index1 = 0;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (!Touches(point)) continue;
            // Colliders are looked up only when the part indices change. A failed lookup leaves
            // the former pair and its indices together, so the next point is still compared with a
            // matching set.
            if (!points || point.m_index0 != index0 || point.m_index1 != index1) {
                ColliderRecord* first = _world.ColliderOf(manifold.getBody0(), point.m_index0);
                ColliderRecord* second = _world.ColliderOf(manifold.getBody1(), point.m_index1);
                if (!first || !second) continue;
                if (first->id > second->id) std::swap(first, second);
                index0 = point.m_index0;
                index1 = point.m_index1;
                // Other parts of the same pair add to the same sum.
                Key found = KeyOf(first->id, second->id);
                if (!points || found != key) {
                    key = found;
                    // The sum may lie inside `_foundRuns`, which can move its elements when it
                    // grows. Only SumFor() adds to it here, and its result replaces the old
                    // pointer at once. Points of pairs A, B, A in one manifold make three runs if
                    // both pairs are new.
                    points = &SumFor(TouchRun{key, first->collider, second->collider, m, p, {}});
                }
            }
            // The middle between the two surfaces stands for the contact point.
            points->sum +=
                (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f;
            ++points->count;
        }
    }
    // Brings the runs of a pair together for CompareTouches(), and those of one manifold next to
    // each other for ForEachPoint(), which looks back only one run to skip repeats.
    std::sort(_foundRuns.begin(), _foundRuns.end(), [](const TouchRun& x, const TouchRun& y) {
        if (x.key != y.key) return x.key < y.key;
        return std::pair{x.manifold, x.firstPoint} < std::pair{y.manifold, y.firstPoint};
    });
}

ContactTracker::PointSum& ContactTracker::SumFor(const TouchRun& run) {
    // `_touchKeys` is sorted because `_touches` is. A key found there adds to the old pair's sum;
    // any other key starts a new run with an empty sum.
    auto old = std::lower_bound(_touchKeys.begin(), _touchKeys.end(), run.key);
    if (old != _touchKeys.end() && *old == run.key)
        return _stillTouching[static_cast<std::size_t>(old - _touchKeys.begin())];
    return _foundRuns.emplace_back(run).points;
}

// Takes runs of a single pair, sorted as FindTouches() leaves them. Manifolds are named by their
// index in the dispatcher, so this must run before anything changes that list, and thus before
// handlers are called. If a manifold holds pairs A, B, A, the first run of A visits points 0 and 2
// and the second run of A is skipped.
template <class Visit>
void ContactTracker::ForEachPoint(const TouchRun* runs, std::size_t count, Visit visit) const {
    btDispatcher& dispatcher = *_world.bullet().getDispatcher();
    for (std::size_t r = 0; r < count; ++r) {
        // Runs of one manifold are visited together, with the pair's points picked out of it.
        if (r > 0 && runs[r].manifold == runs[r - 1].manifold) continue;
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(runs[r].manifold);
        for (int p = runs[r].firstPoint; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (!Touches(point)) continue;
            ColliderRecord* first = _world.ColliderOf(manifold.getBody0(), point.m_index0);
            ColliderRecord* second = _world.ColliderOf(manifold.getBody1(), point.m_index1);
            if (!first || !second) continue;
            // Bullet's normal points from the second body towards the first.
            Vector3 normal = FromBullet(point.m_normalWorldOnB);
            // With the colliders in id order the normal must turn with them, so that it points
            // from side b towards side a.
            if (first->id > second->id) {
                std::swap(first, second);
                normal = -normal;
            }
            if (KeyOf(first->id, second->id) != runs[r].key) continue;
            Vector3 at =
                (FromBullet(point.getPositionWorldOnA()) + FromBullet(point.getPositionWorldOnB())) * 0.5f;
            visit(point, at, normal);
        }
    }
}

// Velocity of the body's material at a world point: its linear part plus the turn about the centre
// of mass. Turning at (0, 0, 2), a point 1 along x from the centre gains (0, 2, 0). A collider
// without a body, or whose body is not in the world, counts as still.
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

// Uses the velocities from before the step, because the solver has already changed the present
// ones. The touch has at least one point, which the division needs. If a rests and b falls at (0,
// -3, 0), side a is told (0, -3, 0) and side b (0, 3, 0).
ContactTracker::Change ContactTracker::CollisionEnter(const Touch& touch, const TouchRun* runs,
                                                      std::size_t count) const {
    Change change{Change::Kind::CollisionEnter, touch.a, touch.b, Collision(touch.b, _world.BodyOf(touch.b)),
                  Collision(touch.a, _world.BodyOf(touch.a))};
    Vector3 impulseOnA;
    std::vector<ContactPoint>& contacts = change.forA.contacts;
    ForEachPoint(runs, count, [&](const btManifoldPoint& point, Vector3 at, Vector3 normal) {
        // The normal points towards a, so this sums the push on a; b gets the opposite.
        impulseOnA += normal * point.getAppliedImpulse();
        contacts.push_back(ContactPoint{at, normal, point.getDistance()});
    });
    Vector3 at = touch.points.sum / static_cast<float>(touch.points.count);
    Vector3 relative = VelocityAt(touch.b, at, true) - VelocityAt(touch.a, at, true);
    change.forA.relativeVelocity = relative;
    change.forB.relativeVelocity = -relative;
    change.forA.impulse = impulseOnA;
    change.forB.impulse = -impulseOnA;
    change.forB.contacts = contacts;
    for (ContactPoint& point : change.forB.contacts) point.normal = -point.normal;
    return change;
}

// The pair has no points now, so the place comes from those kept from the step before, while the
// velocities are the present ones. Contacts and impulse stay empty.
ContactTracker::Change ContactTracker::CollisionExit(const Touch& touch) const {
    Change change{Change::Kind::CollisionExit, touch.a, touch.b, Collision(touch.b, _world.BodyOf(touch.b)),
                  Collision(touch.a, _world.BodyOf(touch.a))};
    Vector3 at = touch.points.sum / static_cast<float>(touch.points.count);
    Vector3 relative = VelocityAt(touch.b, at, false) - VelocityAt(touch.a, at, false);
    change.forA.relativeVelocity = relative;
    change.forB.relativeVelocity = -relative;
    return change;
}

// Walks both sorted lists once. Old keys 2, 5, 7 against found keys 5, 6 give an exit for 2,
// nothing for 5, an enter for 6 and an exit for 7.
void ContactTracker::CompareOverlaps() {
    _nextOverlaps.clear();
    auto old = _overlaps.begin();
    for (const Overlap& found : _foundOverlaps) {
        for (; old != _overlaps.end() && old->key < found.key; ++old)
            _exits.push_back({Change::Kind::TriggerExit, old->a, old->b, {}, {}});
        if (old != _overlaps.end() && old->key == found.key) {
            ++old;
        } else {
            _changes.push_back({Change::Kind::TriggerEnter, found.a, found.b, {}, {}});
        }
        _nextOverlaps.push_back(found);
    }
    for (; old != _overlaps.end(); ++old)
        _exits.push_back({Change::Kind::TriggerExit, old->a, old->b, {}, {}});
    _overlaps.swap(_nextOverlaps);
}

void ContactTracker::CompareTouches() {
    _nextTouches.clear();
    std::size_t old = 0;
    // A lasting pair takes over this step's sum, which a later exit will need. An ending one
    // reports from its old sum.
    auto keepOrEnd = [this](std::size_t at) {
        const Touch& touch = _touches[at];
        if (_stillTouching[at].count > 0) {
            _nextTouches.push_back({touch.key, touch.a, touch.b, _stillTouching[at]});
        } else {
            _exits.push_back(CollisionExit(touch));
        }
    };
    for (std::size_t r = 0; r < _foundRuns.size();) {
        // The runs of one pair that begins to touch.
        std::size_t end = r + 1;
        while (end < _foundRuns.size() && _foundRuns[end].key == _foundRuns[r].key) ++end;
        const TouchRun& run = _foundRuns[r];
        Touch touch{run.key, run.a, run.b, run.points};
        if (end - r > 1) {
            // A pair split over several runs is summed again as one, point by point in Bullet's order.
            touch.points = {};
            // Adding up the sums of the runs could round differently from adding the points one by
            // one.
            ForEachPoint(&_foundRuns[r], end - r, [&touch](const btManifoldPoint&, Vector3 at, Vector3) {
                touch.points.sum += at;
                ++touch.points.count;
            });
        }
        // Runs exist only for pairs not in `_touches`, so keys never match here and old pairs just
        // go in before the larger new key. This keeps `_nextTouches` sorted.
        for (; old < _touches.size() && _touches[old].key < touch.key; ++old) keepOrEnd(old);
        _changes.push_back(CollisionEnter(touch, &_foundRuns[r], end - r));
        _nextTouches.push_back(touch);
        r = end;
    }
    for (; old < _touches.size(); ++old) keepOrEnd(old);
    _touches.swap(_nextTouches);
}

void ContactTracker::Update() {
    FindOverlaps();
    FindTouches();
    // Enters before exits, so that an object passing from one of its colliders to another in the
    // same step never seems to have left.
    CompareOverlaps();
    // Called after each comparison, which gives the order trigger enters, trigger exits, collision
    // enters, collision exits.
    MoveExits();
    CompareTouches();
    MoveExits();
    // Handlers that switch colliders off change the new lists, not the changes being delivered.
    for (const Change& change : _changes) Deliver(change);
    _changes.clear();
}

void ContactTracker::MoveExits() {
    for (Change& exit : _exits) _changes.push_back(std::move(exit));
    _exits.clear();
}

void ContactTracker::Deliver(const Change& change) {
    Notify(change.a.get(), change, true);
    Notify(change.b.get(), change, false);
}

void ContactTracker::Notify(Collider* self, const Change& change, bool sideA) {
    Collider* a = change.a.get();
    Collider* b = change.b.get();
    // Tested again for each side: if a handler of side a took either collider out, side b hears
    // nothing.
    if (!_world.Contains(a) || !_world.Contains(b)) return;
    Collider* other = sideA ? b : a;
    const Collision& collision = sideA ? change.forA : change.forB;
    auto callback = [&change] {
        switch (change.kind) {
            case Change::Kind::TriggerEnter:
                return detail::kTriggerEnterCallback;
            case Change::Kind::TriggerExit:
                return detail::kTriggerExitCallback;
            case Change::Kind::CollisionEnter:
                return detail::kCollisionEnterCallback;
            case Change::Kind::CollisionExit:
                return detail::kCollisionExitCallback;
        }
        return detail::kAllContactCallbacks;
    }();

    // The collider's own object hears first, then its body's object if that is another one;
    // without the comparison, an object holding both would be told twice.
    Ref<GameObject> receivers[2] = {self->gameObject(), nullptr};
    if (Rigidbody* body = _world.BodyOf(self); body && body->gameObject() != self->gameObject())
        receivers[1] = body->gameObject();
    // Only the components that take this callback; the rest would hear nothing.
    std::vector<Ref<Component>> listeners;
    for (const Ref<GameObject>& receiver : receivers) {
        if (!receiver) continue;
        listeners.clear();
        // Listeners are gathered before any is called, so handlers that add or remove components
        // do not disturb this loop.
        for (Component* component : receiver->GetComponents<Component>()) {
            if (component->_contactCallbacks & callback) listeners.emplace_back(component);
        }
        for (const Ref<Component>& component : listeners) {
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
