#pragma once
// Scripted moves of the girl for the home scenes, in the forms of the hero's (PlayerCharacterActions):
// the runner finds her (making her on first use); with no runner a move ends at once and a placement
// does nothing. Her steered walks play her own walk and idle animations, and a walk with camera
// follow makes her the camera's target for its duration.
#include "platform/Quaternion.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"

namespace engine {
class Transform;
}

class IWayPoints;
class ScenariosManager;

class GirlCharacterActions {
public:
    static engine::Routine MoveGirlCharacter(ScenariosManager* runner, engine::Vector3 point, float speed,
                                             bool cameraFollow);
    static engine::Routine MoveGirlCharacter(ScenariosManager* runner, const engine::Transform* transform,
                                             float speed, bool cameraFollow);
    static engine::Routine MoveGirlCharacter(ScenariosManager* runner, const IWayPoints& wayPoints,
                                             float speed, bool cameraFollow);
    // Her body goes to the same point, and she stands.
    static void SetGirlCharacterPosition(ScenariosManager* runner, engine::Vector3 position);
    static void SetGirlCharacterPosition(ScenariosManager* runner, const engine::Transform* transform);
    static engine::Routine RotateGirlCharacter(ScenariosManager* runner, engine::Vector3 direction);
    static engine::Routine RotateGirlCharacter(ScenariosManager* runner, engine::Quaternion rotation);
    static void SetGirlCharacterRotation(ScenariosManager* runner, engine::Vector3 direction);
    static void SetGirlCharacterRotation(ScenariosManager* runner, engine::Quaternion rotation);
    // Active: her body collides and is moved by physics; inactive: kinematic, without collisions.
    static void SetGirlCharacterPhysicsActive(ScenariosManager* runner, bool active);
};
