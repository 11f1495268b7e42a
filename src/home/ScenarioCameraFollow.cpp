/*
 * Turns camera follow on and returns a guard that holds the earlier state.
 */
#include "home/ScenarioCameraFollow.h"

#include "home/ScenariosManager.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

RestoreOnExit ScenarioCameraFollow::Follow(ScenariosManager* runner, engine::Transform* target) {
    if (!runner) return {};
    // The flag and the target are read before the setters overwrite them. Guards of nested walks
    // must therefore run in reverse order, or an inner one puts the outer walk's state back last.
    const bool follows = runner->IsCameraFollows();
    const bool retargets = target != nullptr;
    engine::Ref<engine::Transform> previousTarget(runner->CameraTarget());
    runner->SetIsCameraFollows(true);
    if (retargets) runner->SetCameraTarget(target);
    // The restore may run while the home scene is being torn down.
    return RestoreOnExit(
        [runner = engine::Ref<ScenariosManager>(runner), follows, retargets, previousTarget] {
            if (!runner) return;
            runner->SetIsCameraFollows(follows);
            if (retargets) runner->SetCameraTarget(previousTarget.get());
        });
}
