#pragma once
// Someone the home's navigation walks along a path: the walker moves the transform itself and only
// asks the walking speed, the object and its parts, and feeds the walk animation every frame.
#include "platform/GameObject.h"
#include "platform/Vector.h"

namespace Home::Navigation {

class INavigationAgent {
public:
    virtual ~INavigationAgent() = default;

    // World units per second, the speed of a walk asked for with no speed of its own.
    virtual float DefaultVelocity() const = 0;
    virtual engine::GameObject* gameObject() const = 0;
    // A component on the agent's own object, null when there is none.
    template <class T>
    T* GetComponent() const {
        engine::GameObject* object = gameObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The walk has ended: back to standing.
    virtual void StopMoveAnimation() = 0;
    // Called every frame of a walk with the world direction the agent faces.
    virtual void PlayMoveAnimation(engine::Vector3 direction) = 0;
};

}  // namespace Home::Navigation
