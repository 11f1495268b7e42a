/*
 * Moves, turns or directly places the hero and the girl at their marks for scripted scenes. Walk
 * and Turn build one step for each character whose mark is set and wait for them as a group, while
 * Place calls the setters straight away. Each mark is tested by itself through Present, so one
 * missing mark does not hold back the other character.
 */
#include "home/scenarios/CastToMarks.h"

#include <vector>

#include "foundation/WaitForCoroutines.h"
#include "home/CameraActions.h"
#include "home/GirlCharacterActions.h"
#include "home/PlayerCharacterActions.h"
#include "home/ScenarioBehaviour.h"
#include "home/ScenariosManager.h"
#include "platform/Log.h"

namespace {

// True for a mark that is there; a missing one is reported by every step that needs it.
bool Present(const engine::Transform* mark, const char* who, const std::string& scene) {
    // For a scene called Intro without the girl's mark the log reads: Intro: the girl's mark is
    // not set, so the girl stays put.
    if (!mark) engine::Log::Warning(scene + ": " + who + "'s mark is not set, so " + who + " stays put.");
    return mark != nullptr;
}

}  // namespace

// The parameters are taken by value because a coroutine keeps its own copies of them across waits,
// while a reference could outlive the caller's object.
engine::Routine CastToMarks::Walk(engine::Ref<ScenariosManager> runner,
                                  engine::Ref<engine::Transform> heroMark,
                                  engine::Ref<engine::Transform> girlMark, std::string scene) {
    constexpr float speed = ScenarioBehaviour::CharactersSpeed;
    // Ends up with no, one or two steps, depending on which marks are set.
    std::vector<engine::StepPtr> walks;
    if (Present(heroMark.get(), "the hero", scene))
        walks.push_back(engine::MakeStep(
            PlayerCharacterActions::MovePlayerCharacter(runner.get(), heroMark->position(), speed, true)));
    if (Present(girlMark.get(), "the girl", scene))
        walks.push_back(engine::MakeStep(
            GirlCharacterActions::MoveGirlCharacter(runner.get(), girlMark->position(), speed, false)));
    co_yield WaitForCoroutines(std::move(walks));
}

engine::Routine CastToMarks::Turn(engine::Ref<ScenariosManager> runner,
                                  engine::Ref<engine::Transform> heroMark,
                                  engine::Ref<engine::Transform> girlMark, std::string scene) {
    std::vector<engine::StepPtr> turns;
    if (Present(heroMark.get(), "the hero", scene))
        turns.push_back(engine::MakeStep(
            PlayerCharacterActions::RotatePlayerCharacter(runner.get(), heroMark->rotation())));
    if (Present(girlMark.get(), "the girl", scene))
        turns.push_back(
            engine::MakeStep(GirlCharacterActions::RotateGirlCharacter(runner.get(), girlMark->rotation())));
    co_yield WaitForCoroutines(std::move(turns));
}

// Not a coroutine: it finishes within the call, so plain pointers do here where the routines hold
// Refs.
void CastToMarks::Place(ScenariosManager* runner, const engine::Transform* heroMark,
                        const engine::Transform* girlMark, const std::string& scene) {
    if (Present(heroMark, "the hero", scene)) {
        // The camera depends on the hero's mark alone: without it the view stays as it was, even
        // when the girl is placed.
        CameraActions::SetCameraPosition(runner, heroMark);
        PlayerCharacterActions::SetPlayerCharacterPosition(runner, heroMark);
        PlayerCharacterActions::SetPlayerCharacterRotation(runner, heroMark->rotation());
    }
    if (Present(girlMark, "the girl", scene)) {
        GirlCharacterActions::SetGirlCharacterPosition(runner, girlMark);
        GirlCharacterActions::SetGirlCharacterRotation(runner, girlMark->rotation());
    }
}
