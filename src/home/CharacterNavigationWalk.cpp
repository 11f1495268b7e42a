/*
 * Runs a walk on the navigation mesh as a routine and undoes its side effects. Walk turns the raw
 * pointers into refs, since the objects can go away while Run waits. Run then sets up two guards,
 * for the camera and for the walker, and waits for the navigation's own routine.
 */
#include "home/CharacterNavigationWalk.h"

#include "characters/BaseCharacter.h"
#include "characters/NavigationController.h"
#include "foundation/RestoreOnExit.h"
#include "home/HomeLevelObjects.h"
#include "home/ScenarioCameraFollow.h"
#include "home/ScenariosManager.h"

engine::Routine CharacterNavigationWalk::Walk(ScenariosManager* runner, BaseCharacter* character,
                                              engine::Vector3 point, float speed, bool cameraFollow) {
    return Run(engine::Ref<ScenariosManager>(runner), engine::Ref<BaseCharacter>(character), point, speed,
               cameraFollow);
}

engine::Routine CharacterNavigationWalk::Run(engine::Ref<ScenariosManager> runner,
                                             engine::Ref<BaseCharacter> character, engine::Vector3 point,
                                             float speed, bool cameraFollow) {
    HomeLevelObjects* objects = runner ? runner->LevelObjects() : nullptr;
    engine::Ref<Home::Navigation::NavigationController> navigation(objects ? objects->NavigationController()
                                                                           : nullptr);
    if (!character || !navigation) co_return;
    RestoreOnExit camera =
        cameraFollow ? ScenarioCameraFollow::Follow(runner.get(), character->transform()) : RestoreOnExit();
    // The walker walks on by itself once started: a walk stopped half-way stops it.
    RestoreOnExit halt([navigation, character] {
        // Both refs are tested again because this can run late, when the scene's objects are
        // already gone.
        if (navigation && character) navigation->StopCharacterMovement(character.get());
    });
    engine::Routine walk = navigation->MoveCharacterToCoroutine(character.get(), point, speed, nullptr);
    co_yield std::move(walk);
    // Once the walk has ended there is nothing left to halt; without Dismiss the guard would still
    // send a stop as the routine ends.
    halt.Dismiss();
    camera.Run();
}
