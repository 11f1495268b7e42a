/*
 * Moves, turns and places the hero for scripted scenes. Each call looks the hero up through the
 * runner and its level objects, and a null anywhere on that path arrives as a null hero. Walks and
 * turns come back as routines, with the work passed on to the shared walkers and turners;
 * placement, collisions and animation are plain calls on the hero. The placement overloads that
 * take a transform or a direction reduce it to a position or a rotation and go on to their
 * siblings.
 */
#include "home/PlayerCharacterActions.h"

#include <vector>

#include "characters/PlayerCharacter.h"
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

PlayerCharacter* Hero(ScenariosManager* runner) {
    HomeLevelObjects* objects = runner ? runner->LevelObjects() : nullptr;
    return objects ? objects->PlayerCharacter() : nullptr;
}

// The hero's camera keeps its target: the walk only lets it follow again.
engine::Routine SteerHero(engine::Ref<ScenariosManager> runner, engine::Ref<PlayerCharacter> hero,
                          std::vector<engine::Vector3> points, float speed, bool cameraFollow) {
    // Tested before the camera is touched, so a walk without a hero leaves the follow flag alone.
    if (!hero) co_return;
    // An empty guard stands in when no follow was asked for, so the end of the walk needs no
    // second test of cameraFollow.
    RestoreOnExit camera =
        cameraFollow ? ScenarioCameraFollow::Follow(runner.get(), nullptr) : RestoreOnExit();
    co_yield CharacterSteeringWalk::Walk(hero, std::move(points), speed);
    // Gives the camera back as soon as the walk is over; a walk stopped midway does not get here
    // and leaves that to the guard's destruction.
    camera.Run();
}

}  // namespace

engine::Routine PlayerCharacterActions::MovePlayerCharacter(ScenariosManager* runner, engine::Vector3 point,
                                                            float speed, bool cameraFollow) {
    return CharacterNavigationWalk::Walk(runner, Hero(runner), point, speed, cameraFollow);
}

engine::Routine PlayerCharacterActions::MovePlayerCharacter(ScenariosManager* runner,
                                                            const engine::Transform* transform, float speed,
                                                            bool cameraFollow) {
    // Without a transform there is nowhere to go: the walk ends at once.
    if (!transform) return CharacterNavigationWalk::Walk(runner, nullptr, {}, speed, cameraFollow);
    return MovePlayerCharacter(runner, transform->position(), speed, cameraFollow);
}

engine::Routine PlayerCharacterActions::MovePlayerCharacter(ScenariosManager* runner,
                                                            const IWayPoints& wayPoints, float speed,
                                                            bool cameraFollow) {
    // The way points are read during this call, so the IWayPoints object need not outlive it. The
    // coroutine owns its list of points and holds the runner and the hero as Refs, because either
    // may be gone by the time it resumes.
    return SteerHero(engine::Ref<ScenariosManager>(runner), engine::Ref<PlayerCharacter>(Hero(runner)),
                     wayPoints.Points(), speed, cameraFollow);
}

void PlayerCharacterActions::SetPlayerCharacterPosition(ScenariosManager* runner, engine::Vector3 position) {
    PlayerCharacter* hero = Hero(runner);
    if (!hero) return;
    hero->transform()->SetPosition(position);
    // A placement can cut into a walk, so the move animation is stopped too and the hero does not
    // go on stepping at the new spot.
    hero->StopMoveAnimation();
}

void PlayerCharacterActions::SetPlayerCharacterPosition(ScenariosManager* runner,
                                                        const engine::Transform* transform) {
    if (transform) SetPlayerCharacterPosition(runner, transform->position());
}

engine::Routine PlayerCharacterActions::RotatePlayerCharacter(ScenariosManager* runner,
                                                              engine::Vector3 direction) {
    return CharacterTurn::Turn(runner, Hero(runner), direction);
}

engine::Routine PlayerCharacterActions::RotatePlayerCharacter(ScenariosManager* runner,
                                                              engine::Quaternion rotation) {
    return CharacterTurn::Turn(runner, Hero(runner), rotation);
}

void PlayerCharacterActions::SetPlayerCharacterRotation(ScenariosManager* runner, engine::Vector3 direction) {
    SetPlayerCharacterRotation(runner, engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
}

void PlayerCharacterActions::SetPlayerCharacterRotation(ScenariosManager* runner,
                                                        engine::Quaternion rotation) {
    // The rotation is set as a local one, so it counts relative to the hero's parent.
    if (PlayerCharacter* hero = Hero(runner)) hero->transform()->SetLocalRotation(rotation);
}

void PlayerCharacterActions::SetPlayerCharacterPhysicsActive(ScenariosManager* runner, bool active) {
    PlayerCharacter* hero = Hero(runner);
    // A missing hero and a hero without a body both end as a null body here.
    if (engine::Rigidbody* body = hero ? hero->Rigidbody() : nullptr) body->SetDetectCollisions(active);
}

void PlayerCharacterActions::SetPlayerCharacterAnimation(ScenariosManager* runner,
                                                         BaseCharacter::FullBodyAnimationType animationType) {
    if (PlayerCharacter* hero = Hero(runner)) hero->SetFullBodyAnimation(animationType);
}
