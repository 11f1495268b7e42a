#pragma once
// The home scene's walk service: gives characters their walkers, hands them its settings, and walks
// them to a point, calling back on arrival (or at once when there is no way there).
#include <cstdint>
#include <functional>
#include <memory>

#include "characters/IPathGenerator.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/routines/Routine.h"

class BaseCharacter;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Home::Navigation {

class INavigationAgent;
class NavMeshCharacterAgent;

class NavigationController : public engine::Behaviour {
public:
    NavigationController() = default;
    // A copy has the settings and makes its own path generator.
    NavigationController(const NavigationController& other)
        : engine::Behaviour(other),
          _enableKinematicWhenMove(other._enableKinematicWhenMove),
          _obstacleAvoidanceType(other._obstacleAvoidanceType),
          _pathCollisionLayers(other._pathCollisionLayers),
          _obstaclesRoot(other._obstaclesRoot) {}

    // Set in the scene. Bodies are made kinematic while they walk.
    bool _enableKinematicWhenMove = false;
    engine::ObstacleAvoidanceType _obstacleAvoidanceType = engine::ObstacleAvoidanceType::None;
    // For a path generator that cuts obstacles around what a path runs into.
    std::uint32_t _pathCollisionLayers = 0;
    engine::Ref<engine::Transform> _obstaclesRoot;

    // The object's walker; one is added when it has none and `createIfNotExists` is set.
    NavMeshCharacterAgent* GetAgent(engine::GameObject* object, bool createIfNotExists);
    // A walk to run on the controller: sets the character's walker up, walks it there (a speed of 0
    // or less is the character's own) and then calls back (may be empty), also when no way was found.
    engine::Routine MoveCharacterToCoroutine(INavigationAgent* character, engine::Vector3 point, float speed,
                                             std::function<void()> callback);
    // The same walk without waiting and without a callback.
    void MoveCharacterTo(BaseCharacter* character, engine::Vector3 point, float speed);
    // Stops the character's walk, if it has a walker.
    void StopCharacterMovement(BaseCharacter* character);
    // Drops the obstacles the path generator has cut, when it keeps any.
    void ResetObstacles();

    const std::shared_ptr<IPathGenerator>& PathGenerator() const { return _pathGenerator; }

    void Awake() override;

    static void Describe(engine::json::Members<NavigationController>& m);

private:
    void SetupAgent(NavMeshCharacterAgent& agent) const;

    std::shared_ptr<IPathGenerator> _pathGenerator;
};

}  // namespace Home::Navigation
