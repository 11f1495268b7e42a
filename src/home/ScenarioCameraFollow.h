#pragma once
// A scripted walk that asks for camera follow switches the gameplay camera's follow on for the walk's
// own duration, and for some walkers makes the walker its target. The guard it gets back puts the
// follow flag (and the target, when it changed it) back as they were, when the walk ends and also
// when the runner stops the scene mid-walk.
#include "foundation/RestoreOnExit.h"

namespace engine {
class Transform;
}

class ScenariosManager;

class ScenarioCameraFollow {
public:
    // Follow on; a null `target` keeps the camera's target and leaves it alone afterwards. Nothing
    // changes, and nothing is put back, without a runner.
    static RestoreOnExit Follow(ScenariosManager* runner, engine::Transform* target);
};
