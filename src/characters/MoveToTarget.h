#pragma once
// The walk of a wandering cycle: to a random free spot of the character's kind other than the last
// one (to the world origin when there is none), through the home's navigation controller. It
// completes when the walk ends; a reset stops the walk.
#include <memory>

#include "characters/AILocationTargetType.h"
#include "foundation/behaviourtree/BaseTask.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/routines/RoutineHandle.h"

class HomeLevelObjectsServices;

namespace engine {
class GameObject;
}

namespace Home::Navigation {
class INavigationAgent;
class NavMeshCharacterAgent;
class NavigationController;
}  // namespace Home::Navigation

class MoveToTarget : public BehaviourTree::BaseTask {
public:
    MoveToTarget(engine::GameObject* gameObject, float speed, AILocationTargetType targetType);
    ~MoveToTarget() override;

    engine::Vector3 LastTargetPosition() const { return _lastTargetPosition; }

protected:
    void OnReset() override;
    void OnStarted() override;
    void OnUpdated() override {}

private:
    void StopMoving();
    // Outside home the registry and its controller may appear later than the character.
    Home::Navigation::NavigationController* FindNavigationController();

    engine::Ref<Home::Navigation::INavigationAgent> _baseCharacter;
    engine::Ref<Home::Navigation::NavMeshCharacterAgent> _navMeshCharacterAgent;
    engine::RoutineHandle _walk;
    engine::Ref<Home::Navigation::NavigationController> _navigationController;
    engine::Ref<HomeLevelObjectsServices> _homeLevelObjects;
    AILocationTargetType _targetType;
    float _speed;
    engine::Vector3 _lastTargetPosition;
    // Lets a walk's callback tell whether this task still exists.
    std::shared_ptr<MoveToTarget*> _self = std::make_shared<MoveToTarget*>(this);
};
