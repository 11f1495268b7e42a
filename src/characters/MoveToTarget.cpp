/*
 * Runs one walk at a time for a wandering character as a task of a behaviour tree. Starting the
 * task draws a destination, remembers it and starts a coroutine on the navigation controller; the
 * coroutine's callback later marks the task Completed. Reset and destruction both go through
 * StopMoving, which ends the coroutine and then halts the agent.
 */
#include "characters/MoveToTarget.h"

#include "characters/AILocationTargetCollection.h"
#include "characters/HomeLevelObjectsServices.h"
#include "characters/INavigationAgent.h"
#include "characters/NavMeshCharacterAgent.h"
#include "characters/NavigationController.h"
#include "foundation/Helpers.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/routines/Coroutines.h"

MoveToTarget::MoveToTarget(engine::GameObject* gameObject, float speed, AILocationTargetType targetType)
    : _targetType(targetType), _speed(speed) {
    if (gameObject) _baseCharacter = gameObject->GetComponent<Home::Navigation::INavigationAgent>();
    _homeLevelObjects = HomeLevelObjectsServices::Current();
    if (Home::Navigation::NavigationController* controller = FindNavigationController()) {
        _navMeshCharacterAgent = controller->GetAgent(gameObject, true);
    }
}

// A module taken off its character leaves the character standing.
MoveToTarget::~MoveToTarget() {
    StopMoving();
}

// Looks the controller up on demand and keeps it. While there is none, each call asks the registry
// again, so callers must be ready for null.
Home::Navigation::NavigationController* MoveToTarget::FindNavigationController() {
    if (!_navigationController) {
        if (!_homeLevelObjects) _homeLevelObjects = HomeLevelObjectsServices::Current();
        if (_homeLevelObjects) _navigationController = _homeLevelObjects->NavigationController();
    }
    return _navigationController.get();
}

void MoveToTarget::OnStarted() {
    // Set before the walk starts, so that a Completed set further down, or by the callback, is not
    // overwritten.
    SetTaskStatus(BehaviourTree::TaskResult::Successed);
    std::vector<engine::Vector3> candidates;
    if (AILocationTargetCollection* collection = AILocationTargetCollection::Instance()) {
        candidates = collection->GetAwailableTargets(_targetType, _lastTargetPosition);
    }
    engine::Vector3 destination = Helpers::GetRandom(candidates);
    // Kept even if the walk below cannot start, so the next start passes this spot as the one to
    // avoid.
    _lastTargetPosition = destination;

    Home::Navigation::NavigationController* controller = FindNavigationController();
    if (!controller || !_baseCharacter) {
        engine::Log::Error(controller
                               ? "A wandering character cannot walk: it is no navigation agent"
                               : "A wandering character cannot walk: the home has no navigation controller");
        // No walk means no callback, so the task has to be completed here or it would never end.
        SetTaskStatus(BehaviourTree::TaskResult::Completed);
        return;
    }
    // Catches up when the constructor found no controller; StopMoving needs the agent to halt the
    // character.
    if (!_navMeshCharacterAgent) {
        _navMeshCharacterAgent = controller->GetAgent(_baseCharacter->gameObject(), true);
    }
    // The callback may outlive this task. The task holds the only lasting owner of the pointer, so
    // after its destruction the lock fails and the callback does nothing.
    std::weak_ptr<MoveToTarget*> self = _self;
    // The walk has ended by itself (the character stands) or was ended by a later walk of the same
    // character, which this task leaves alone.
    auto arrived = [self] {
        if (auto task = self.lock()) {
            (*task)->_walk = {};
            (*task)->SetTaskStatus(BehaviourTree::TaskResult::Completed);
        }
    };
    _walk = engine::StartCoroutine(
        controller, controller->MoveCharacterToCoroutine(_baseCharacter.get(), destination, _speed, arrived));
}

void MoveToTarget::OnReset() {
    StopMoving();
}

void MoveToTarget::StopMoving() {
    // The routine runs on the controller and is gone with it.
    if (_navigationController) engine::StopCoroutine(_walk);
    _walk = {};
    // Halted after the coroutine is stopped, so the routine cannot set the agent moving again.
    if (_navMeshCharacterAgent) _navMeshCharacterAgent->StopMoving();
}
