#pragma once
// Scripted moves of the home's gameplay camera: a glide that closes a share of the remaining way each
// frame, and an instant snap. Both keep the camera's rotation and centre a point of the floor. The
// camera's own follow must be off meanwhile (the scenario runner switches it off), or the two would
// pull the camera against each other.
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"

namespace engine {
class Transform;
}

class GameplayCamera;
class ScenariosManager;

class CameraActions {
public:
    // Glides the runner's camera until it frames `point`; ends at once without a runner or camera.
    static engine::Routine MoveCamera(ScenariosManager* runner, engine::Vector3 point, float speed);
    // The same for where `transform` stands now (read at the call).
    static engine::Routine MoveCamera(ScenariosManager* runner, const engine::Transform* transform,
                                      float speed);
    // The glide itself: each frame the camera covers speed x frame time of what is left (all of it once
    // that share reaches 1, and at once for a speed of 0 or less); ends once it is within about 0.022
    // of where it frames the point, or when the camera is gone.
    static engine::Routine Move(engine::Ref<GameplayCamera> camera, engine::Vector3 point, float speed);
    // Puts the camera at once where it frames `point`.
    static void SetCameraPosition(ScenariosManager* runner, engine::Vector3 point);
    static void SetCameraPosition(ScenariosManager* runner, const engine::Transform* transform);
};
