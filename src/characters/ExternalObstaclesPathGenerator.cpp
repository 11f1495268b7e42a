/*
 * Asks the agent for a path, then checks each segment with rays against the physics colliders. A
 * blocker gets carving obstacles under the obstacles root, the navigation world is stepped, and
 * the path is asked for again. The set of cut colliders is kept between calls, so each one is cut
 * once until ResetObstacles clears both the set and the obstacles.
 */
#include "characters/ExternalObstaclesPathGenerator.h"

#include "characters/HomeLevelObjectsServices.h"
#include "level/Door.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Home::Navigation {

namespace {
constexpr int kAttempts = 20;
// Rays run this high above the corners, clear of the floor.
constexpr float kRayHeight = 0.2f;
// Where a ray through the entrance door goes on, past the point it hit.
constexpr float kPastTheDoor = 0.01f;
}  // namespace

std::optional<engine::NavMeshPath> ExternalObstaclesPathGenerator::GeneratePath(engine::NavMeshAgent& agent,
                                                                                engine::Vector3 point) {
    engine::NavMeshPath path;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        path.ClearCorners();
        if (!agent.CalculatePath(point, path)) return std::nullopt;
        bool carved = false;
        const std::vector<engine::Vector3>& corners = path.corners();
        // Stops at the first new cut, as the remaining corners belong to a path about to be
        // replaced. A blocker that was cut before adds nothing, and the scan goes on to the next
        // segment.
        for (std::size_t i = 1; i < corners.size() && !carved; ++i) {
            if (engine::Collider* blocker = FindBlocker(corners[i - 1], corners[i]))
                carved = CarveObstacles(*blocker);
        }
        // Nothing new was cut, so asking again would not change the mesh. The path is either free
        // or meets only colliders that are already cut.
        if (!carved) return path;
        // The cuts count from the next navigation update; bring it forward for the next attempt.
        engine::NavigationWorld::Get().Step();
    }
    // Every attempt cut something; the last path is returned as it was computed, before the final
    // cuts.
    return path;
}

engine::Collider* ExternalObstaclesPathGenerator::FindBlocker(engine::Vector3 from,
                                                              engine::Vector3 to) const {
    engine::Vector3 lift{0, kRayHeight, 0};
    engine::Vector3 origin = from + lift;
    engine::Vector3 offset = to - from;
    // A segment of length 3 with the radius 0.5 is searched over 3.5.
    float remaining = offset.magnitude() + AgentRadius;
    engine::Vector3 direction = offset.normalized();
    // Two equal corners give no direction to cast along.
    if (direction.sqrMagnitude() == 0) return nullptr;
    HomeLevelObjectsServices* home = HomeLevelObjectsServices::Current();
    Door* entranceDoor = home ? home->EntranceDoor() : nullptr;
    engine::RaycastHit hit;
    while (remaining > 0 && engine::Physics::Raycast(origin, direction, hit, remaining, _pathCollisionLayers,
                                                     engine::QueryTriggerInteraction::Ignore)) {
        engine::Collider* collider = hit.collider();
        if (!collider) return nullptr;
        // Without a home or an entrance door, the first hit of any collider counts as the blocker.
        if (!entranceDoor || collider->GetComponentInParent<Door>() != entranceDoor) return collider;
        // The next ray starts just behind the hit, so the loop moves forward through the door.
        // With 3.5 remaining and a hit at 1.2, 2.29 is left to search.
        origin = hit.point + direction * kPastTheDoor;
        remaining -= hit.distance + kPastTheDoor;
    }
    return nullptr;
}

bool ExternalObstaclesPathGenerator::CarveObstacles(const engine::Collider& blocker) {
    bool carved = false;
    for (engine::Collider* collider : blocker.gameObject()->GetComponents<engine::Collider>()) {
        // insert tells in one step whether the collider is new. When all were known, no obstacle
        // is made and the result is false, which lets GeneratePath end.
        if (!_obstacles.insert(collider->GetInstanceID()).second) continue;
        carved = true;
        engine::GameObject* holder =
            engine::GameObject::Create(collider->gameObject()->name(), _obstaclesRoot.get());
        // With the holder at the world origin, the centre of the collider's bounds can be used
        // unchanged as the obstacle's centre.
        holder->transform()->SetPosition(engine::Vector3::zero());
        auto* obstacle = holder->AddComponent<engine::NavMeshObstacle>();
        obstacle->SetCarving(EnableCarving);
        engine::Bounds bounds = collider->bounds();
        obstacle->SetCenter(bounds.center);
        obstacle->SetSize(bounds.size());
    }
    return carved;
}

void ExternalObstaclesPathGenerator::ResetObstacles() {
    if (engine::Transform* root = _obstaclesRoot.get()) {
        // Runs backwards so that the remaining indices hold even if a child leaves the root at
        // once.
        for (int i = root->childCount() - 1; i >= 0; --i) engine::Destroy(root->GetChild(i)->gameObject());
    }
    // The ids must go together with the obstacles; otherwise these colliders would count as cut
    // and never be carved again.
    _obstacles.clear();
}

}  // namespace Home::Navigation
