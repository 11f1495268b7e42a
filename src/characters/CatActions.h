#pragma once
// Scripted moves of the home cat, shared by its zones and the home scenarios. The scenario forms take
// the runner, find the cat through it on every call (none: a move ends at once, a placement does
// nothing) and live with the home scenes; the cat's zones call Move with the cat itself.
#include <functional>
#include <vector>

#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/routines/Routine.h"

namespace engine {
class Transform;
}

class CatController;
class IWayPoints;
class ScenariosManager;

class CatActions {
public:
    // Walks the cat in a straight line to `point`, off the navigation mesh, at `speed` (the cat's own
    // speed for 0 or less), turning it smoothly towards where it goes; the walk state plays on the way
    // and an idle state once it is there, then `callback` (may be empty) runs. Run it on one of the
    // caller's components; it ends quietly if the cat is destroyed.
    static engine::Routine Move(engine::Ref<CatController> cat, engine::Vector3 point, float speed,
                                std::function<void()> callback);

    // Walks the cat through the points in order, each in a straight line; with `cameraFollow` the
    // camera follows the cat meanwhile and gets back its follow and target afterwards.
    static engine::Routine MoveCat(ScenariosManager* runner, const IWayPoints& wayPoints, float speed,
                                   bool cameraFollow);
    // The same to where the transform stands at the call.
    static engine::Routine MoveCat(ScenariosManager* runner, const engine::Transform* transform, float speed,
                                   bool cameraFollow);
    static void SetCatPosition(ScenariosManager* runner, engine::Vector3 position);
    static void SetCatPosition(ScenariosManager* runner, const engine::Transform* transform);
    // Turns at the scenes' one turning rate, to face `direction` (world up) or to `rotation`.
    static engine::Routine RotateCat(ScenariosManager* runner, engine::Vector3 direction);
    static engine::Routine RotateCat(ScenariosManager* runner, engine::Quaternion rotation);
    static void SetCatRotation(ScenariosManager* runner, engine::Vector3 direction);
    static void SetCatRotation(ScenariosManager* runner, engine::Quaternion rotation);

private:
    // The cat's straight walk through the points in order, a point within reach passed in the same
    // frame; it ends with an idle state also when it is stopped half-way.
    static engine::Routine WalkThrough(engine::Ref<CatController> cat, std::vector<engine::Vector3> points,
                                       float speed);
    // The scenario walks, with the camera following the cat when asked.
    static engine::Routine MoveCat(engine::Ref<ScenariosManager> runner, engine::Ref<CatController> cat,
                                   std::vector<engine::Vector3> points, float speed, bool cameraFollow);
};
