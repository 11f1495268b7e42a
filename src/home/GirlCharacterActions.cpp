/*
 * Finds the girl through the runner and moves, turns or places her for scripted scenes. A walk to
 * one point goes through CharacterNavigationWalk, while a walk along way points goes through
 * SteerGirl, which sets her animations around CharacterSteeringWalk. Turns are left to
 * CharacterTurn, and placements act on her transform and body at once.
 */
#include "home/GirlCharacterActions.h"

#include <vector>

#include "characters/GirlCharacter.h"
#include "foundation/RestoreOnExit.h"
#include "foundation/WayPoints.h"
#include "home/CharacterNavigationWalk.h"
#include "home/CharacterSteeringWalk.h"
#include "home/CharacterTurn.h"
#include "home/HomeLevelObjects.h"
#include "home/ScenarioCameraFollow.h"
#include "home/ScenariosManager.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"

namespace {

GirlCharacter* Girl(ScenariosManager* runner) {
    HomeLevelObjects* objects = runner ? runner->LevelObjects() : nullptr;
    // Asking is not a plain read: the level objects get her from HomeHandler::GetCharacter, so
    // even a placement or a turn can bring her into being.
    return objects ? objects->GirlCharacter() : nullptr;
}

// She walks with one of her own walks playing and is back in her idle poses when the walk ends,
// stopped or not; the camera, when asked, follows her meanwhile.
engine::Routine SteerGirl(engine::Ref<ScenariosManager> runner, engine::Ref<GirlCharacter> girl,
                          std::vector<engine::Vector3> points, float speed, bool cameraFollow) {
    if (!girl) co_return;
    // Taken before the walk starts and declared before `stand`, so a stopped walk undoes them in
    // the reverse order: she stands first, then the camera is given back. The normal end below
    // keeps that order.
    RestoreOnExit camera =
        cameraFollow ? ScenarioCameraFollow::Follow(runner.get(), girl->transform()) : RestoreOnExit();
    girl->SetFullBodyAnimation(BaseCharacter::FullBodyAnimationType::Normal);
    girl->SetMoveAnimation(true);
    RestoreOnExit stand([girl] {
        // The guard may run after she has been destroyed, when there is no one left to animate.
        if (!girl) return;
        girl->SetMoveAnimation(false);
        girl->SetIdleAnimation();
    });
    // The inner walk clears her direction and restores her speed by its own guard; only the
    // animations and the camera are left to this routine.
    co_yield CharacterSteeringWalk::Walk(girl, std::move(points), speed);
    stand.Run();
    camera.Run();
}

}  // namespace

engine::Routine GirlCharacterActions::MoveGirlCharacter(ScenariosManager* runner, engine::Vector3 point,
                                                        float speed, bool cameraFollow) {
    return CharacterNavigationWalk::Walk(runner, Girl(runner), point, speed, cameraFollow);
}

engine::Routine GirlCharacterActions::MoveGirlCharacter(ScenariosManager* runner,
                                                        const engine::Transform* transform, float speed,
                                                        bool cameraFollow) {
    // Without a transform there is nowhere to go: the walk ends at once.
    if (!transform) return CharacterNavigationWalk::Walk(runner, nullptr, {}, speed, cameraFollow);
    // Only the position at the time of the call counts; the walk does not follow a transform that
    // moves on.
    return MoveGirlCharacter(runner, transform->position(), speed, cameraFollow);
}

engine::Routine GirlCharacterActions::MoveGirlCharacter(ScenariosManager* runner, const IWayPoints& wayPoints,
                                                        float speed, bool cameraFollow) {
    // The points are taken out here, so the routine does not depend on `wayPoints` staying alive.
    return SteerGirl(engine::Ref<ScenariosManager>(runner), engine::Ref<GirlCharacter>(Girl(runner)),
                     wayPoints.Points(), speed, cameraFollow);
}

void GirlCharacterActions::SetGirlCharacterPosition(ScenariosManager* runner, engine::Vector3 position) {
    GirlCharacter* girl = Girl(runner);
    if (!girl) return;
    girl->transform()->SetPosition(position);
    // The body is sent to the same point as the transform so that the two do not disagree at the
    // next physics step. Without a body she is still placed.
    if (engine::Rigidbody* body = girl->Rigidbody()) body->MovePosition(position);
    // Ends a walk animation that was still playing, or she would step on the spot at her new
    // place.
    girl->StopMoveAnimation();
}

void GirlCharacterActions::SetGirlCharacterPosition(ScenariosManager* runner,
                                                    const engine::Transform* transform) {
    // A null transform leaves her where she is, her animation included.
    if (transform) SetGirlCharacterPosition(runner, transform->position());
}

engine::Routine GirlCharacterActions::RotateGirlCharacter(ScenariosManager* runner,
                                                          engine::Vector3 direction) {
    return CharacterTurn::Turn(runner, Girl(runner), direction);
}

engine::Routine GirlCharacterActions::RotateGirlCharacter(ScenariosManager* runner,
                                                          engine::Quaternion rotation) {
    return CharacterTurn::Turn(runner, Girl(runner), rotation);
}

void GirlCharacterActions::SetGirlCharacterRotation(ScenariosManager* runner, engine::Vector3 direction) {
    SetGirlCharacterRotation(runner, engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
}

void GirlCharacterActions::SetGirlCharacterRotation(ScenariosManager* runner, engine::Quaternion rotation) {
    // Local rotation, so the heading is relative to her parent object.
    if (GirlCharacter* girl = Girl(runner)) girl->transform()->SetLocalRotation(rotation);
}

void GirlCharacterActions::SetGirlCharacterPhysicsActive(ScenariosManager* runner, bool active) {
    GirlCharacter* girl = Girl(runner);
    engine::Rigidbody* body = girl ? girl->Rigidbody() : nullptr;
    if (!body) return;
    // The two flags go opposite ways: `active` false gives kinematic true and collisions false.
    // They are changed together, so that she is not left kinematic but still colliding.
    body->SetIsKinematic(!active);
    body->SetDetectCollisions(active);
}
