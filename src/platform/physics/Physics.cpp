/*
 * Answers ray, sphere-sweep and overlap queries from the current PhysicsWorld. A query calls
 * Refresh first, so that it sees what the game changed since the last step, then hands Bullet a
 * collector derived from one of its result callbacks. The collectors let every broadphase
 * candidate through and leave the choice to Filter, which knows the engine's layers and triggers.
 * They gather raw ColliderRecord pointers, which the world owns, so results are copied into Ref
 * handles before the query returns. Distances are Bullet's fractions times the length actually
 * cast.
 */
#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

using detail::ColliderRecord;

// Rays and sweeps are cut at this length; Bullet cannot trace an endless one.
constexpr float kLongestQuery = 100000.0f;

struct Filter {
    std::uint32_t layerMask;
    bool hitTriggers;

    // A null record is refused here, so collectors may pass on whatever ColliderOf returns,
    // including null for a part that has just left its body.
    bool Accepts(const ColliderRecord* record) const {
        if (!record || !PhysicsWorld::Detects(*record)) return false;
        if (record->trigger && !hitTriggers) return false;
        // The layer is that of the collider's own object, not of its body, so the parts of one
        // compound can be filtered apart. The range test comes first because shifting by 32 or
        // more, or by a negative count, is undefined. DefaultRaycastLayers has bit 2 cleared, so
        // layer 2 gives zero and is refused.
        int layer = record->collider->gameObject()->layer();
        return layer >= 0 && layer < 32 && (layerMask & (1u << layer)) != 0;
    }
};

Filter MakeFilter(const PhysicsWorld& world, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    bool hit = triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && world.queriesHitTriggers);
    return {layerMask, hit};
}

// The record pointer is good only within the query; nothing here keeps it beyond that.
struct Hit {
    ColliderRecord* record;
    float fraction;
    Vector3 normal;
};

// The pieces of a compound report their index as the triangle index of their shape information.
int PartIndex(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Works in two modes: with `all` unset it holds one hit and shortens the ray to it, otherwise it
// appends each accepted hit in whatever order Bullet reports them and leaves sorting to the
// caller.
class RayCollector : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const PhysicsWorld& world, Filter filter, bool all)
        : _world(world), _filter(filter), _all(all) {}

    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        if (!_all && result.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        ColliderRecord* record =
            _world.ColliderOf(result.m_collisionObject, PartIndex(result.m_localShapeInfo));
        // A refused hit leaves the fraction as it was, so a filtered collider in front does not
        // hide one behind it.
        if (!_filter.Accepts(record)) return m_closestHitFraction;
        // A direction needs only the rotation of the object, hence the basis without the origin.
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_collisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        m_collisionObject = result.m_collisionObject;
        if (_all) {
            hits.push_back({record, result.m_hitFraction, FromBullet(normal)});
            // The fraction stays at its starting value of 1, which keeps the whole ray open for
            // further hits.
            return m_closestHitFraction;
        }
        hits.assign(1, {record, result.m_hitFraction, FromBullet(normal)});
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    std::vector<Hit> hits;

private:
    const PhysicsWorld& _world;
    Filter _filter;
    bool _all;
};

class SweepCollector : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const PhysicsWorld& world, Filter filter) : _world(world), _filter(filter) {}

    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        ColliderRecord* record =
            _world.ColliderOf(result.m_hitCollisionObject, PartIndex(result.m_localShapeInfo));
        // The comparison is strict, so of two equal fractions the first reported stays, and a
        // touch exactly at the end of the sweep (fraction 1) does not count.
        if (!_filter.Accepts(record) || result.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                              : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                    result.m_hitNormalLocal;
        hit = Hit{record, result.m_hitFraction, FromBullet(normal)};
        // Despite the member's name, Bullet gives this point in world space, so it needs no
        // transform.
        point = FromBullet(result.m_hitPointLocal);
        m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

    std::optional<Hit> hit;
    Vector3 point;

private:
    const PhysicsWorld& _world;
    Filter _filter;
};

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const PhysicsWorld& world, Filter filter, const btCollisionObject* probe)
        : _world(world), _filter(filter), _probe(probe) {}

    bool needsCollision(btBroadphaseProxy*) const override { return true; }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet also reports points of shapes that are merely near each other, with a positive
        // distance. Zero (touching) and negative (penetrating) count as overlap.
        if (point.getDistance() > 0) return 0;
        // Bullet may put the probe on either side of the pair; the other side is the collider, and
        // its index picks the part of a compound.
        bool probeFirst = wrap0->getCollisionObject() == _probe;
        ColliderRecord* record = probeFirst ? _world.ColliderOf(wrap1->getCollisionObject(), index1)
                                            : _world.ColliderOf(wrap0->getCollisionObject(), index0);
        // One collider can yield several contact points, as a box lying on a face does, so it is
        // added only if not yet found.
        if (_filter.Accepts(record) && std::find(found.begin(), found.end(), record) == found.end())
            found.push_back(record);
        return 0;
    }

    std::vector<ColliderRecord*> found;

private:
    const PhysicsWorld& _world;
    Filter _filter;
    const btCollisionObject* _probe;
};

// Sets `length` only when it returns true. An infinite maxDistance becomes 100000, and fractions
// then refer to that: a hit at fraction 0.00025 lies 25 units away.
bool UsableRay(Vector3 direction, float maxDistance, float& length) {
    if (direction.sqrMagnitude() == 0.0f || std::isnan(maxDistance) || maxDistance <= 0.0f) return false;
    length = std::min(maxDistance, kLongestQuery);
    return true;
}

// Tests a temporary object that never joins the world, so nothing has to be removed afterwards.
// Both the shape and the probe must outlive contactTest, which holds for the callers' local
// shapes.
std::vector<ColliderRecord*> Overlapping(const btCollisionShape& shape, Vector3 center,
                                         Quaternion orientation, std::uint32_t layerMask,
                                         QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Refresh();
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(btTransform(ToBullet(orientation.normalized()), ToBullet(center)));
    OverlapCollector collector(world, MakeFilter(world, layerMask, triggers), &probe);
    world.bullet().contactTest(&probe, collector);
    return collector.found;
}

btBoxShape MakeBox(Vector3 halfExtents) {
    Vector3 half{std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    btBoxShape box(ToBullet(half));
    // The margin lies inside the outline, so it must stay below the thinnest half extent. Half
    // extents of (1, 0.02, 1) give min(0.04, 0.01) = 0.01; negative extents were made positive
    // above.
    box.setMargin(std::min(0.04f, std::min({half.x, half.y, half.z}) * 0.5f));
    return box;
}

// Colliders beyond the size of `results` are dropped, and entries past the returned count keep
// their old contents.
int Fill(const std::vector<ColliderRecord*>& found, std::span<Ref<Collider>> results) {
    std::size_t count = std::min(found.size(), results.size());
    for (std::size_t i = 0; i < count; ++i) results[i] = found[i]->collider;
    return static_cast<int>(count);
}

std::vector<Ref<Collider>> AsRefs(const std::vector<ColliderRecord*>& found) {
    std::vector<Ref<Collider>> refs;
    refs.reserve(found.size());
    for (ColliderRecord* record : found) refs.emplace_back(record->collider);
    return refs;
}

}  // namespace

Rigidbody* RaycastHit::rigidbody() const {
    Collider* hit = collider();
    return hit ? hit->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    // The body's transform wins over that of the collider, so a hit on a child part leads to the
    // object that physics moves.
    if (Rigidbody* body = rigidbody()) return body->transform();
    Collider* hit = collider();
    return hit ? hit->transform() : nullptr;
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    PhysicsWorld::Current().queriesHitTriggers = hit;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    float length = 0;
    if (!UsableRay(direction, maxDistance, length)) return false;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Refresh();
    Vector3 to = origin + direction.normalized() * length;
    RayCollector collector(world, MakeFilter(world, layerMask, triggers), false);
    world.bullet().rayTest(ToBullet(origin), ToBullet(to), collector);
    if (collector.hits.empty()) return false;
    const Hit& nearest = collector.hits.front();
    // Assigned only after a hit, so on a miss the caller's `hit` is left untouched.
    hit = RaycastHit{};
    hit._collider = nearest.record->collider;
    hit.distance = nearest.fraction * length;
    hit.point = Vector3::LerpUnclamped(origin, to, nearest.fraction);
    hit.normal = nearest.normal.normalized();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    float length = 0;
    if (!UsableRay(direction, maxDistance, length)) return {};
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Refresh();
    Vector3 to = origin + direction.normalized() * length;
    RayCollector collector(world, MakeFilter(world, layerMask, triggers), true);
    world.bullet().rayTest(ToBullet(origin), ToBullet(to), collector);
    // Bullet reports in broadphase order, not by distance. The sort is stable, so hits at the same
    // fraction keep the order in which they were reported.
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const Hit& a, const Hit& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> hits;
    for (const Hit& found : collector.hits) {
        RaycastHit hit;
        hit._collider = found.record->collider;
        hit.distance = found.fraction * length;
        hit.point = Vector3::LerpUnclamped(origin, to, found.fraction);
        hit.normal = found.normal.normalized();
        hits.push_back(hit);
    }
    return hits;
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    float length = 0;
    // Written as a negated comparison so that a NaN radius is refused along with zero and negative
    // ones.
    if (!UsableRay(direction, maxDistance, length) || !(radius > 0.0f)) return false;
    PhysicsWorld& world = PhysicsWorld::Current();
    world.Refresh();
    Vector3 to = origin + direction.normalized() * length;
    btSphereShape ball(radius);
    SweepCollector collector(world, MakeFilter(world, layerMask, triggers));
    btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    btTransform end(btQuaternion::getIdentity(), ToBullet(to));
    world.bullet().convexSweepTest(&ball, from, end, collector);
    if (!collector.hit) return false;
    hit = RaycastHit{};
    hit._collider = collector.hit->record->collider;
    // This is how far the ball's centre travels, not the distance to `point`. A ball of radius 0.5
    // sent straight at a wall 10 units away gets a distance of 9.5, with the point on the wall at
    // 10.
    hit.distance = collector.hit->fraction * length;
    hit.point = collector.point;
    hit.normal = collector.hit->normal.normalized();
    return true;
}

int Physics::OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                Quaternion orientation, std::uint32_t layerMask,
                                QueryTriggerInteraction triggers) {
    btBoxShape box = MakeBox(halfExtents);
    return Fill(Overlapping(box, center, orientation, layerMask, triggers), results);
}

std::vector<Ref<Collider>> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                               std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    btBoxShape box = MakeBox(halfExtents);
    return AsRefs(Overlapping(box, center, orientation, layerMask, triggers));
}

int Physics::OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Ref<Collider>> results,
                                   std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // A negative radius counts by its size, as negative box extents do. SphereCast refuses it
    // instead.
    btSphereShape ball(std::fabs(radius));
    return Fill(Overlapping(ball, center, Quaternion::identity(), layerMask, triggers), results);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                                  QueryTriggerInteraction triggers) {
    btSphereShape ball(std::fabs(radius));
    return AsRefs(Overlapping(ball, center, Quaternion::identity(), layerMask, triggers));
}

}  // namespace engine
