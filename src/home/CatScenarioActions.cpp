/*
 * Finds the home's cat through the runner and walks, turns or places it for scripted scenes. The
 * walks become one routine that hands its points to WalkThrough and can lend the cat the camera
 * meanwhile, while the turns go to CharacterTurn. The placements write the cat's transform at
 * once. With no cat to be found, walks end at once and placements do nothing.
 */
#include "characters/CatActions.h"
#include "characters/CatController.h"
#include "foundation/RestoreOnExit.h"
#include "foundation/WayPoints.h"
#include "home/CharacterTurn.h"
#include "home/HomeLevelObjects.h"
#include "home/ScenarioCameraFollow.h"
#include "home/ScenariosManager.h"
#include "platform/Transform.h"

namespace {

// A null at any step of the chain comes out as null, so callers check the result only once.
CatController* Cat(ScenariosManager* runner) {
    HomeLevelObjects* objects = runner ? runner->LevelObjects() : nullptr;
    return objects ? objects->Cat() : nullptr;
}

}  // namespace

engine::Routine CatActions::MoveCat(engine::Ref<ScenariosManager> runner, engine::Ref<CatController> cat,
                                    std::vector<engine::Vector3> points, float speed, bool cameraFollow) {
    if (!cat) co_return;
    // The guard lives in the routine's frame, so a walk dropped during the yield below still gives
    // the camera back; without follow it is empty.
    RestoreOnExit camera =
        cameraFollow ? ScenarioCameraFollow::Follow(runner.get(), cat->transform()) : RestoreOnExit();
    co_yield WalkThrough(cat, std::move(points), speed);
    camera.Run();
}

engine::Routine CatActions::MoveCat(ScenariosManager* runner, const IWayPoints& wayPoints, float speed,
                                    bool cameraFollow) {
    // The way points are read here, at the call, so `wayPoints` need not outlive it.
    return MoveCat(engine::Ref<ScenariosManager>(runner), engine::Ref<CatController>(Cat(runner)),
                   wayPoints.Points(), speed, cameraFollow);
}

engine::Routine CatActions::MoveCat(ScenariosManager* runner, const engine::Transform* transform, float speed,
                                    bool cameraFollow) {
    // Without a transform there is nowhere to go: the walk ends at once.
    CatController* cat = transform ? Cat(runner) : nullptr;
    // The position is sampled once: a target that moves later is not chased. The zero point given
    // for a null transform is never walked to, as the cat is null then too.
    return MoveCat(engine::Ref<ScenariosManager>(runner), engine::Ref<CatController>(cat),
                   {transform ? transform->position() : engine::Vector3()}, speed, cameraFollow);
}

void CatActions::SetCatPosition(ScenariosManager* runner, engine::Vector3 position) {
    if (CatController* cat = Cat(runner)) cat->transform()->SetPosition(position);
}

void CatActions::SetCatPosition(ScenariosManager* runner, const engine::Transform* transform) {
    if (transform) SetCatPosition(runner, transform->position());
}

engine::Routine CatActions::RotateCat(ScenariosManager* runner, engine::Vector3 direction) {
    return CharacterTurn::Turn(runner, Cat(runner), direction);
}

engine::Routine CatActions::RotateCat(ScenariosManager* runner, engine::Quaternion rotation) {
    return CharacterTurn::Turn(runner, Cat(runner), rotation);
}

void CatActions::SetCatRotation(ScenariosManager* runner, engine::Vector3 direction) {
    SetCatRotation(runner, engine::Quaternion::LookRotation(direction, engine::Vector3::up()));
}

void CatActions::SetCatRotation(ScenariosManager* runner, engine::Quaternion rotation) {
    // The rotation is relative to the cat's parent object, whereas SetCatPosition goes through
    // SetPosition.
    if (CatController* cat = Cat(runner)) cat->transform()->SetLocalRotation(rotation);
}
