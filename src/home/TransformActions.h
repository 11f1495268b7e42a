#pragma once
// Scripted moves of any scene object: a move at constant speed and a turn at constant angular speed.
// The runner argument only gives them the calling form of the other scenario actions; it may be null.
#include "platform/Quaternion.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"

namespace engine {
class Transform;
}

class ScenariosManager;

class TransformActions {
public:
    // Moves the object's world position to `point` at `speed` units per second, ending exactly on it;
    // a speed of 0 or less, or a point where the object stands, arrives at once. Ends if the object is
    // destroyed on the way.
    static engine::Routine MoveObject(ScenariosManager* runner, engine::Transform* transform,
                                      engine::Vector3 point, float speed);
    // Turns the object to face `direction` (world up), applied as its local rotation.
    static engine::Routine RotateObject(ScenariosManager* runner, engine::Transform* transform,
                                        engine::Vector3 direction, float speed);
    // Turns the object's local rotation to `rotation` at `speed` degrees per second, ending exactly on
    // it; a speed of 0 or less, or the rotation it has, arrives at once.
    static engine::Routine RotateObject(ScenariosManager* runner, engine::Transform* transform,
                                        engine::Quaternion rotation, float speed);
};
