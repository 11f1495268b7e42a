/*
 * Starts and stops walks for characters by delegating to the walker component on each character's
 * object. A walk request finds or adds that walker, copies the controller's settings to it and
 * passes on the path generator made in Awake, which is shared by all walks. One form of the
 * request is a routine that waits and then calls back; the other returns at once.
 */
#include "characters/NavigationController.h"

#include "characters/BaseCharacter.h"
#include "characters/INavigationAgent.h"
#include "characters/IPathObstaclesCache.h"
#include "characters/NavMeshCharacterAgent.h"
#include "characters/SimplePathGenerator.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

namespace Home::Navigation {

HOUSEDAYS_COMPONENT(NavigationController);

void NavigationController::Describe(engine::json::Members<NavigationController>& m) {
    m.Field("_enableKinematicWhenMove", &NavigationController::_enableKinematicWhenMove)
        .Field("_obstacleAvoidanceType", &NavigationController::_obstacleAvoidanceType)
        .Field("_pathCollisionLayers", &NavigationController::_pathCollisionLayers)
        .Field("_obstaclesRoot", &NavigationController::_obstaclesRoot);
}

void NavigationController::Awake() {
    // Needed before any walk is asked for, because a walker given no generator ends its walk at
    // once.
    _pathGenerator = std::make_shared<SimplePathGenerator>();
}

NavMeshCharacterAgent* NavigationController::GetAgent(engine::GameObject* object, bool createIfNotExists) {
    if (!object) return nullptr;
    auto* agent = object->GetComponent<NavMeshCharacterAgent>();
    // Only walk requests pass true here, so merely stopping a character does not add a walker to
    // it.
    if (!agent && createIfNotExists) agent = object->AddComponent<NavMeshCharacterAgent>();
    return agent;
}

// Runs before each walk because the walker reads these values when the walk begins; a setting
// changed here takes effect from the next request.
void NavigationController::SetupAgent(NavMeshCharacterAgent& agent) const {
    agent.SetEnableKinematicWhenMove(_enableKinematicWhenMove);
    agent.SetObstacleAvoidanceType(_obstacleAvoidanceType);
}

engine::Routine NavigationController::MoveCharacterToCoroutine(INavigationAgent* character,
                                                               engine::Vector3 point, float speed,
                                                               std::function<void()> callback) {
    NavMeshCharacterAgent* agent = GetAgent(character ? character->gameObject() : nullptr, true);
    if (agent) {
        SetupAgent(*agent);
        co_yield agent->MoveToCoroutine(_pathGenerator, point, speed);
    }
    // Runs even when there is no character, no path was found or the walk was stopped early, so
    // the callback does not prove that the point was reached.
    if (callback) callback();
}

void NavigationController::MoveCharacterTo(BaseCharacter* character, engine::Vector3 point, float speed) {
    NavMeshCharacterAgent* agent = GetAgent(character ? character->gameObject() : nullptr, true);
    if (!agent) return;
    SetupAgent(*agent);
    agent->MoveTo(_pathGenerator, point, speed);
}

void NavigationController::StopCharacterMovement(BaseCharacter* character) {
    if (NavMeshCharacterAgent* agent = GetAgent(character ? character->gameObject() : nullptr, false)) {
        agent->StopMoving();
    }
}

void NavigationController::ResetObstacles() {
    // A generator that keeps no obstacle cache, or none made yet, gives a null cast and the call
    // does nothing.
    if (auto* cache = dynamic_cast<IPathObstaclesCache*>(_pathGenerator.get())) cache->ResetObstacles();
}

}  // namespace Home::Navigation
