#pragma once
// Cuts box colliders out of the navigation mesh: before the first frame each collider gets a carving
// obstacle of its own box, on its own object when there is one collider, else on a child "Obstacle"
// of each.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class BoxCollider;
class NavMeshObstacle;
}  // namespace engine

namespace Home::Navigation {

class NavMeshObstacleCreator : public engine::Behaviour {
public:
    // Set in the scene; the object's own box colliders when left empty.
    std::vector<engine::Ref<engine::BoxCollider>> _colliders;

    void Start() override;

    static void Describe(engine::json::Members<NavMeshObstacleCreator>& m);

protected:
    // A carving box with the collider's local centre and size.
    virtual void SetupObstacle(engine::NavMeshObstacle& obstacle, const engine::BoxCollider& collider);
};

}  // namespace Home::Navigation
