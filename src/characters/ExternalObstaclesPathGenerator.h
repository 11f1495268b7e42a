#pragma once
// A path generator for ways the mesh was built without knowing about (furniture bought later): where
// a path runs into a collider of the given layers, the collider's bounds are cut out of the mesh and
// the path is asked again, up to 20 times. The home's entrance door is walked through. The cuts stay
// until ResetObstacles.
#include <cstdint>
#include <unordered_set>

#include "characters/IPathGenerator.h"
#include "characters/IPathObstaclesCache.h"
#include "platform/Ref.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace Home::Navigation {

class ExternalObstaclesPathGenerator : public IPathGenerator, public IPathObstaclesCache {
public:
    static constexpr bool EnableCarving = true;
    // How far past a segment's end a ray looks for what the character would brush.
    float AgentRadius = 0.5f;

    ExternalObstaclesPathGenerator(engine::Ref<engine::Transform> obstaclesRoot,
                                   std::uint32_t pathCollisionLayers)
        : _obstaclesRoot(std::move(obstaclesRoot)), _pathCollisionLayers(pathCollisionLayers) {}

    std::optional<engine::NavMeshPath> GeneratePath(engine::NavMeshAgent& agent,
                                                    engine::Vector3 point) override;
    void ResetObstacles() override;

private:
    // The first collider the segment runs into, past the entrance door; null when it is free.
    engine::Collider* FindBlocker(engine::Vector3 from, engine::Vector3 to) const;
    // Cuts every collider of the blocker's object not cut yet; whether one was.
    bool CarveObstacles(const engine::Collider& blocker);

    engine::Ref<engine::Transform> _obstaclesRoot;
    std::uint32_t _pathCollisionLayers;
    // Instance ids of the colliders already cut.
    std::unordered_set<int> _obstacles;
};

}  // namespace Home::Navigation
