#pragma once
// The physics of the current engine: ray, sphere and overlap queries by layer mask. Gravity is
// 9.81 m/s^2 downwards; each body can go without it.
//
// How contacts come (the world steps once per fixed step of the frame loop, after the fixed updates):
// - After each step, every component on the objects involved hears of the contacts that began or
//   ended in it: the object of each collider, and the object of its body when that is another one.
//   Disabled behaviours hear them too, so that a contact can switch one on.
// - Trigger enter and exit come once per pair of colliders, when their overlap starts and when it
//   ends, for every pair in which at least one side has a body (dynamic or kinematic): a static
//   collider inside a static trigger raises nothing. A collider that appears inside a trigger
//   enters at the next step.
// - Collision enter and exit come once per pair of solid colliders touching, with at least one
//   body, kinematic ones included; only a dynamic body receives an impulse.
// - Enters come before exits, so an object that passes from one of its colliders to another in
//   one step never seems to leave; triggers before collisions; pairs in the order of their
//   colliders' instance ids.
// - Disabling, deactivating or destroying a collider raises no exit: its pairs are
//   dropped silently, and a contact about it that is still due is dropped too. Holders of contact
//   sets drop dead entries through their weak handles. An overlap that ends while both colliders
//   stay (one moved away, or its body stopped detecting collisions) raises its exit.
// - What a contact handler changes (colliders switched, bodies made kinematic, joints added,
//   objects moved) leaves the rest of the step's contacts as they were found; queries see the
//   change at once, contacts at the next step.
// - The same inputs give the same results: nothing reads the clock, and all orders are fixed.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    // Faces away from the surface that was hit.
    Vector3 normal;
    float distance = 0;

    Collider* collider() const { return _collider.get(); }
    Rigidbody* rigidbody() const;
    Transform* transform() const;

private:
    friend class Physics;
    Ref<Collider> _collider;
};

class Physics {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
    // Every layer but "Ignore Raycast".
    static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Whether queries that use the global setting see triggers; on by default.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The nearest collider along the ray within `maxDistance`; colliders that contain the origin
    // are not seen.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        std::uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Infinity,
        std::uint32_t layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The nearest collider that a ball swept along the ray would touch.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, std::uint32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside a box or a ball, each once, written into `results`; returns how
    // many were written (no more than fit).
    static int OverlapBoxNonAlloc(Vector3 center, Vector3 halfExtents, std::span<Ref<Collider>> results,
                                  Quaternion orientation = Quaternion::identity(),
                                  std::uint32_t layerMask = AllLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Ref<Collider>> OverlapBox(
        Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::identity(),
        std::uint32_t layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int OverlapSphereNonAlloc(Vector3 center, float radius, std::span<Ref<Collider>> results,
                                     std::uint32_t layerMask = AllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Ref<Collider>> OverlapSphere(
        Vector3 center, float radius, std::uint32_t layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
