#pragma once
// Scripted moves of the hero for the home scenes. Each takes the runner, its gateway to the home scene,
// and finds the hero there on every call; with no runner (or no hero) a move ends at once and a
// placement does nothing. Walks to a point go along the navigation mesh, walks along way points steer
// the hero frame by frame; the camera follows only when asked and gets back what it had.
#include "characters/BaseCharacter.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"

namespace engine {
class Transform;
}

class IWayPoints;
class ScenariosManager;

class PlayerCharacterActions {
public:
    // Walks to `point` along the navigation mesh at `speed` (the hero's own for 0 or less); with
    // `cameraFollow` the camera follows the hero meanwhile.
    static engine::Routine MovePlayerCharacter(ScenariosManager* runner, engine::Vector3 point, float speed,
                                               bool cameraFollow);
    // The same to where the transform stands at the call.
    static engine::Routine MovePlayerCharacter(ScenariosManager* runner, const engine::Transform* transform,
                                               float speed, bool cameraFollow);
    // Steers the hero through the points in order; with `cameraFollow` the camera follows again
    // meanwhile, keeping whatever target it has.
    static engine::Routine MovePlayerCharacter(ScenariosManager* runner, const IWayPoints& wayPoints,
                                               float speed, bool cameraFollow);
    static void SetPlayerCharacterPosition(ScenariosManager* runner, engine::Vector3 position);
    static void SetPlayerCharacterPosition(ScenariosManager* runner, const engine::Transform* transform);
    // Turns at the scenes' one turning rate, to face `direction` (world up) or to `rotation`.
    static engine::Routine RotatePlayerCharacter(ScenariosManager* runner, engine::Vector3 direction);
    static engine::Routine RotatePlayerCharacter(ScenariosManager* runner, engine::Quaternion rotation);
    static void SetPlayerCharacterRotation(ScenariosManager* runner, engine::Vector3 direction);
    static void SetPlayerCharacterRotation(ScenariosManager* runner, engine::Quaternion rotation);
    // The hero's body detects collisions exactly while active.
    static void SetPlayerCharacterPhysicsActive(ScenariosManager* runner, bool active);
    static void SetPlayerCharacterAnimation(ScenariosManager* runner,
                                            BaseCharacter::FullBodyAnimationType animationType);
};
