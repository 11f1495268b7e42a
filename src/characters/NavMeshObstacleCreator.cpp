/*
 * Gives box colliders matching carving obstacles once, in Start. The collider list is settled
 * first, then its length decides where the obstacles go, and SetupObstacle copies the box for both
 * cases.
 */
#include "characters/NavMeshObstacleCreator.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"

namespace Home::Navigation {

HOUSEDAYS_COMPONENT(NavMeshObstacleCreator);

void NavMeshObstacleCreator::Describe(engine::json::Members<NavMeshObstacleCreator>& m) {
    m.Field("_colliders", &NavMeshObstacleCreator::_colliders);
}

void NavMeshObstacleCreator::Start() {
    if (_colliders.empty()) {
        for (engine::BoxCollider* collider : GetComponents<engine::BoxCollider>())
            _colliders.emplace_back(collider);
    }
    // A single entry needs no holder object; if that one reference is unset, nothing is created.
    if (_colliders.size() == 1) {
        if (engine::BoxCollider* collider = _colliders.front().get()) {
            SetupObstacle(*collider->gameObject()->AddComponent<engine::NavMeshObstacle>(), *collider);
        }
        return;
    }
    for (const engine::Ref<engine::BoxCollider>& collider : _colliders) {
        if (!collider) continue;
        // Several colliders may sit on one object, so each obstacle gets its own holder under its
        // collider.
        engine::GameObject* holder = engine::GameObject::Create("Obstacle", collider->transform());
        // At the parent's origin, the collider's local centre means the same place for the
        // obstacle.
        holder->transform()->SetLocalPosition(engine::Vector3::zero());
        SetupObstacle(*holder->AddComponent<engine::NavMeshObstacle>(), *collider);
    }
}

void NavMeshObstacleCreator::SetupObstacle(engine::NavMeshObstacle& obstacle,
                                           const engine::BoxCollider& collider) {
    obstacle.SetCarving(true);
    // Copied once: later changes to the collider's box do not reach the obstacle.
    obstacle.SetCenter(collider.center());
    obstacle.SetSize(collider.size());
}

}  // namespace Home::Navigation
