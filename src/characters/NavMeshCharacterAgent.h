#pragma once
// Walks a character along a navigation-mesh path: the engine agent only finds the path, and the
// walker moves the transform from corner to corner at a fixed speed, eases the facing towards the
// way it goes and feeds the character's walk animation every frame. Time left over at a corner
// carries into the next segment, so a walk takes its length over its speed at any frame rate.
#include <memory>

#include "characters/INavigationAgent.h"
#include "characters/IPathGenerator.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace engine {
class Rigidbody;
}

namespace Home::Navigation {

class NavMeshCharacterAgent : public engine::Behaviour {
public:
    NavMeshCharacterAgent() = default;
    // A copy has the settings and walks nothing yet.
    NavMeshCharacterAgent(const NavMeshCharacterAgent& other)
        : engine::Behaviour(other),
          _agent(other._agent),
          _enableKinematicWhenMove(other._enableKinematicWhenMove),
          _obstacleAvoidanceType(other._obstacleAvoidanceType) {}

    // Set in the scene; the engine agent on the same object when left unset (one is added if
    // there is none).
    engine::Ref<engine::NavMeshAgent> _agent;
    // Copied from the navigation controller before each of its walks.
    bool _enableKinematicWhenMove = false;
    engine::ObstacleAvoidanceType _obstacleAvoidanceType = engine::ObstacleAvoidanceType::None;

    bool EnableKinematicWhenMove() const { return _enableKinematicWhenMove; }
    void SetEnableKinematicWhenMove(bool enable) { _enableKinematicWhenMove = enable; }
    engine::ObstacleAvoidanceType ObstacleAvoidanceType() const { return _obstacleAvoidanceType; }
    void SetObstacleAvoidanceType(engine::ObstacleAvoidanceType type) { _obstacleAvoidanceType = type; }
    engine::NavMeshAgent* Agent() const { return _agent.get(); }

    // Stops any walk and starts one to `point` on the walker itself; a speed of 0 or less is the
    // character's own.
    void MoveTo(std::shared_ptr<IPathGenerator> generator, engine::Vector3 point, float speed);
    // The same walk for a caller to run (and wait for) on its own component; the walker does not
    // keep its handle, but StopMoving ends it too.
    engine::Routine MoveToCoroutine(std::shared_ptr<IPathGenerator> generator, engine::Vector3 point,
                                    float speed);
    // Ends any walk and leaves the character standing; safe at any time.
    void StopMoving();
    // Whether a walk is under way.
    bool IsMoving() const { return _moving; }
    // The unit direction of the segment walked now, zero while standing.
    engine::Vector3 Direction() const { return _direction; }

    void Awake() override;

    static void Describe(engine::json::Members<NavMeshCharacterAgent>& m);

private:
    // The walk itself; `walk` tells it apart from walks that a later request has ended.
    static engine::Routine Walk(engine::Ref<NavMeshCharacterAgent> self,
                                std::shared_ptr<IPathGenerator> generator, engine::Vector3 point, float speed,
                                int walk);
    float SpeedOrDefault(float speed) const;
    // The walk has ended or was stopped: agent off, body back, standing.
    void FinalizeMovement();
    void SetDirection(engine::Vector3 direction);
    void Place(engine::Vector3 position);
    void SetKinematic(bool kinematic);

    engine::RoutineHandle _walkRoutine;
    // Counts walk requests; a walk whose number is no longer the last ends at its next frame.
    int _walk = 0;
    bool _moving = false;
    engine::Vector3 _direction;
    engine::Vector3 _smoothDirection;
    engine::Ref<INavigationAgent> _character;
    engine::Ref<engine::Rigidbody> _rigidbody;
    bool _kinematicRigidBody = false;
};

}  // namespace Home::Navigation
