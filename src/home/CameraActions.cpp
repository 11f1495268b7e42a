/*
 * Moves the gameplay camera so that it frames a point, by a glide over several frames or in one
 * step. Both MoveCamera forms look the camera up through the runner and hand it to Move as a weak
 * handle. The snaps use the same lookup and do nothing when it finds no camera.
 */
#include "home/CameraActions.h"

#include "characters/GameplayCamera.h"
#include "home/HomeLevelObjects.h"
#include "home/ScenariosManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace {

// Close enough to where the camera frames the point: about 0.022 units.
constexpr float kArrivedSqrDistance = 0.0005f;

GameplayCamera* CameraOf(const ScenariosManager* runner) {
    const HomeLevelObjects* objects = runner ? runner->LevelObjects() : nullptr;
    return objects ? objects->GameplayCamera() : nullptr;
}

}  // namespace

engine::Routine CameraActions::MoveCamera(ScenariosManager* runner, engine::Vector3 point, float speed) {
    return Move(engine::Ref<GameplayCamera>(CameraOf(runner)), point, speed);
}

engine::Routine CameraActions::MoveCamera(ScenariosManager* runner, const engine::Transform* transform,
                                          float speed) {
    // Without a transform the camera is null too, so Move ends before the zero point passed below
    // is used.
    GameplayCamera* camera = transform ? CameraOf(runner) : nullptr;
    return Move(engine::Ref<GameplayCamera>(camera), transform ? transform->position() : engine::Vector3(),
                speed);
}

engine::Routine CameraActions::Move(engine::Ref<GameplayCamera> camera, engine::Vector3 point, float speed) {
    if (!camera) co_return;
    // Framed with the camera's rotation as it is now.
    const engine::Vector3 end = camera->GetCameraPositionForPoint(point);
    // A speed of 0 or less would never get there (or back away): it arrives at once.
    if (speed <= 0) {
        camera->transform()->SetPosition(end);
        co_return;
    }
    while (true) {
        engine::Transform* view = camera->transform();
        const engine::Vector3 remaining = end - view->position();
        if (remaining.sqrMagnitude() <= kArrivedSqrDistance) co_return;
        // At speed 5 and a frame of 0.02 seconds the share is 0.1, so 10 units left become 9. A
        // frame time of 0 moves nothing and the glide waits.
        engine::Vector3 step = remaining * (speed * engine::Time::deltaTime());
        // A share above 1, such as speed 5 over 0.3 seconds, would overshoot the end; the step is
        // cut to what is left.
        if (step.sqrMagnitude() > remaining.sqrMagnitude()) step = remaining;
        view->SetPosition(view->position() + step);
        co_yield nullptr;
        // The camera can die while the routine is suspended, and the next pass dereferences it at
        // once.
        if (!camera) co_return;
    }
}

void CameraActions::SetCameraPosition(ScenariosManager* runner, engine::Vector3 point) {
    if (GameplayCamera* camera = CameraOf(runner))
        camera->transform()->SetPosition(camera->GetCameraPositionForPoint(point));
}

void CameraActions::SetCameraPosition(ScenariosManager* runner, const engine::Transform* transform) {
    if (transform) SetCameraPosition(runner, transform->position());
}
