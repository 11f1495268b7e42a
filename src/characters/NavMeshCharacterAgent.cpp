/*
 * Moves a character along a generated path by placing its transform each frame. MoveTo and
 * MoveToCoroutine both end the previous walk, settle the speed and run the same Walk routine,
 * which gets a path and goes through its corners. The _walk number is shared between requests and
 * running walks: raising it makes an older walk quit. A walk that ends by itself cleans up through
 * FinalizeMovement, while for a replaced one StopMoving has already done so.
 */
#include "characters/NavMeshCharacterAgent.h"

#include "platform/Quaternion.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routines/Coroutines.h"

namespace Home::Navigation {

HOUSEDAYS_COMPONENT(NavMeshCharacterAgent);

namespace {
// The agent never steers, so it may reach any speed at once and never brakes.
constexpr float kAgentAcceleration = 100;
// How fast the facing follows the way walked, per second.
constexpr float kTurnRate = 10;
}  // namespace

void NavMeshCharacterAgent::Describe(engine::json::Members<NavMeshCharacterAgent>& m) {
    m.Field("_agent", &NavMeshCharacterAgent::_agent)
        .Field("_enableKinematicWhenMove", &NavMeshCharacterAgent::_enableKinematicWhenMove)
        .Field("_obstacleAvoidanceType", &NavMeshCharacterAgent::_obstacleAvoidanceType);
}

void NavMeshCharacterAgent::Awake() {
    if (!_agent) _agent = GetComponent<engine::NavMeshAgent>();
    if (!_agent) _agent = gameObject()->AddComponent<engine::NavMeshAgent>();
    _agent->SetAcceleration(kAgentAcceleration);
    _agent->SetAutoBraking(false);
    // The engine agent stays off between walks; Walk switches it on and FinalizeMovement off
    // again.
    _agent->SetEnabled(false);
    _agent->Warp(transform()->position());
    _character = GetComponent<INavigationAgent>();
    _rigidbody = _character ? _character->GetComponent<engine::Rigidbody>() : nullptr;
    // Remembered before any walk changes the body, so that SetKinematic can leave an originally
    // kinematic body alone.
    _kinematicRigidBody = _rigidbody && _rigidbody->isKinematic();
}

// Without a character a speed of 0 or less is returned as it is, and Walk then keeps the engine
// agent's current speed.
float NavMeshCharacterAgent::SpeedOrDefault(float speed) const {
    if (speed > 0) return speed;
    return _character ? _character->DefaultVelocity() : speed;
}

void NavMeshCharacterAgent::MoveTo(std::shared_ptr<IPathGenerator> generator, engine::Vector3 point,
                                   float speed) {
    // Must come first: it raises _walk, and the new walk has to carry the raised number or it
    // would quit at its second step.
    StopMoving();
    speed = SpeedOrDefault(speed);
    _walkRoutine = engine::StartCoroutine(this, Walk(this, std::move(generator), point, speed, _walk));
}

engine::Routine NavMeshCharacterAgent::MoveToCoroutine(std::shared_ptr<IPathGenerator> generator,
                                                       engine::Vector3 point, float speed) {
    engine::Ref<NavMeshCharacterAgent> self(this);
    if (!self) co_return;
    self->StopMoving();
    speed = self->SpeedOrDefault(speed);
    co_yield Walk(self, std::move(generator), point, speed, self->_walk);
}

void NavMeshCharacterAgent::StopMoving() {
    // Raised for walks run by another component, whose handle is not kept here: they see the
    // mismatch on their next frame and return.
    ++_walk;
    engine::StopCoroutine(std::exchange(_walkRoutine, {}));
    // Cleanup happens here because a walk ended by its number returns without doing any.
    FinalizeMovement();
}

engine::Routine NavMeshCharacterAgent::Walk(engine::Ref<NavMeshCharacterAgent> self,
                                            std::shared_ptr<IPathGenerator> generator, engine::Vector3 point,
                                            float speed, int walk) {
    engine::NavMeshAgent* agent = self->_agent.get();
    if (!agent || !generator) {
        self->FinalizeMovement();
        co_return;
    }
    self->_moving = true;
    agent->SetEnabled(true);
    agent->SetAutoTraverseOffMeshLink(false);
    // Position and rotation updates are turned off so that the engine agent does not compete with
    // Place for the transform.
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
    agent->SetObstacleAvoidanceType(self->_obstacleAvoidanceType);
    self->SetKinematic(true);
    if (speed > 0) agent->SetSpeed(speed);
    std::optional<engine::NavMeshPath> path = generator->GeneratePath(*agent, point);
    // The agent is already on and the body may be kinematic by now, so a failed path still needs
    // the full cleanup.
    if (!path) {
        self->FinalizeMovement();
        co_return;
    }
    agent->SetPath(*path);
    const std::vector<engine::Vector3> corners = path->corners();
    // Seconds already spent on the current segment. At speed 2, a segment of length 3 takes 1.5 s;
    // if 1.6 s have built up, 0.1 s is left over and a next segment of length 4 (2 s) starts 5%
    // along in the same frame.
    float carried = 0;
    // Each pass walks from the corner before to this one, so a path with fewer than two corners
    // goes straight to the cleanup.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        engine::Vector3 from = corners[i - 1], to = corners[i];
        float duration = engine::Vector3::Distance(from, to) / agent->speed();
        // Two equal corners: nothing to walk, and no way to divide by the time it takes.
        if (!(duration > 0)) continue;
        self->SetDirection(to - from);
        while (true) {
            self->Place(engine::Vector3::Lerp(from, to, carried / duration));
            if (carried >= duration) {
                carried -= duration;
                break;
            }
            co_yield engine::NextFrame;
            // No cleanup here: StopMoving has done it, and a newer walk may already be using the
            // shared state.
            if (!self || self->_walk != walk) co_return;
            // Read again after each frame, since the engine agent may have been destroyed
            // meanwhile.
            agent = self->_agent.get();
            if (!agent) {
                self->FinalizeMovement();
                co_return;
            }
            carried += engine::Time::deltaTime();
        }
    }
    self->FinalizeMovement();
}

void NavMeshCharacterAgent::FinalizeMovement() {
    _walkRoutine = {};
    _moving = false;
    if (_agent) _agent->SetEnabled(false);
    SetKinematic(false);
    // With the eased direction back at zero, the next walk faces its first segment at once; easing
    // shows only where the direction changes during a walk.
    _direction = engine::Vector3::zero();
    _smoothDirection = engine::Vector3::zero();
    if (_character) _character->StopMoveAnimation();
}

void NavMeshCharacterAgent::SetDirection(engine::Vector3 direction) {
    _direction = direction.normalized();
}

void NavMeshCharacterAgent::Place(engine::Vector3 position) {
    transform()->SetPosition(position);
    // At 50 frames a second each frame closes 0.02 * 10 = 20% of the remaining difference, so from
    // standing the animation receives a vector of length 0.2, then 0.36, growing towards 1.
    _smoothDirection =
        engine::Vector3::Lerp(_smoothDirection, _direction, engine::Time::deltaTime() * kTurnRate);
    // A facing still at zero has no way to look: keep the one the character has.
    if (_smoothDirection.sqrMagnitude() > 0) {
        transform()->SetRotation(engine::Quaternion::LookRotation(_smoothDirection, engine::Vector3::up()));
    }
    if (_character) _character->PlayMoveAnimation(_smoothDirection);
}

// A body that was kinematic from the start stays so.
void NavMeshCharacterAgent::SetKinematic(bool kinematic) {
    // The same conditions guard switching on and off, so a body this walker may not touch is left
    // alone both ways.
    if (!_enableKinematicWhenMove || !_rigidbody || _kinematicRigidBody) return;
    _rigidbody->SetIsKinematic(kinematic);
}

}  // namespace Home::Navigation
