/*
 * Builds the single steps from which scenes are put together: walks, turns, instant placing and
 * camera framing for the hero, the girl and the cat. Each one first checks its path or mark, then
 * passes the work to the matching actions with the scene's manager. When the check fails, a walk
 * or turn becomes an empty routine and a placing does nothing, so one absent mark costs a scene
 * one step and not the whole sequence.
 */
#include "home/scenarios/ScenarioSteps.h"

#include <string>

#include "characters/CatActions.h"
#include "foundation/WayPointsBehaviour.h"
#include "home/CameraActions.h"
#include "home/GirlCharacterActions.h"
#include "home/PlayerCharacterActions.h"
#include "home/ScenarioBehaviour.h"
#include "home/scenarios/MissingSceneObject.h"
#include "platform/Transform.h"

namespace {

// Shared by the hero and the girl; the cat's speed comes from the caller instead.
constexpr float kSpeed = ScenarioBehaviour::CharactersSpeed;

// Takes a plain pointer so that paths and transforms can share one check. The name only goes into
// the description: "_girlPath" becomes "the mark _girlPath".
bool Has(const ScenarioBehaviour& scene, const void* mark, std::string_view name) {
    return IsSceneObjectPresent(scene, mark, "the mark " + std::string(name));
}

}  // namespace

// Gives callers a real routine to wait on that ends without doing anything, so a sequence moves on
// to its next step.
engine::Routine ScenarioSteps::Nothing() {
    co_return;
}

// Not a coroutine itself: the check runs when the step is built, not when its turn comes. The path
// is dereferenced only once it has passed.
engine::Routine ScenarioSteps::HeroAlong(const ScenarioBehaviour& scene, const WayPointsBehaviour* path,
                                         std::string_view name, bool cameraFollow) {
    if (!Has(scene, path, name)) return Nothing();
    return PlayerCharacterActions::MovePlayerCharacter(scene.ScenariosManager(), *path, kSpeed, cameraFollow);
}

engine::Routine ScenarioSteps::GirlAlong(const ScenarioBehaviour& scene, const WayPointsBehaviour* path,
                                         std::string_view name, bool cameraFollow) {
    if (!Has(scene, path, name)) return Nothing();
    return GirlCharacterActions::MoveGirlCharacter(scene.ScenariosManager(), *path, kSpeed, cameraFollow);
}

engine::Routine ScenarioSteps::CatAlong(const ScenarioBehaviour& scene, const WayPointsBehaviour* path,
                                        std::string_view name, float speed, bool cameraFollow) {
    if (!Has(scene, path, name)) return Nothing();
    return CatActions::MoveCat(scene.ScenariosManager(), *path, speed, cameraFollow);
}

// The mark's rotation is read as the step is built, so turning the mark during an earlier step of
// the same sequence may not be noticed.
engine::Routine ScenarioSteps::HeroTurn(const ScenarioBehaviour& scene, const engine::Transform* mark,
                                        std::string_view name) {
    if (!Has(scene, mark, name)) return Nothing();
    return PlayerCharacterActions::RotatePlayerCharacter(scene.ScenariosManager(), mark->rotation());
}

engine::Routine ScenarioSteps::GirlTurn(const ScenarioBehaviour& scene, const engine::Transform* mark,
                                        std::string_view name) {
    if (!Has(scene, mark, name)) return Nothing();
    return GirlCharacterActions::RotateGirlCharacter(scene.ScenariosManager(), mark->rotation());
}

engine::Routine ScenarioSteps::CatTurn(const ScenarioBehaviour& scene, const engine::Transform* mark,
                                       std::string_view name) {
    if (!Has(scene, mark, name)) return Nothing();
    return CatActions::RotateCat(scene.ScenariosManager(), mark->rotation());
}

// Takes effect during the call, with no routine to wait on, which suits a skip. Position and
// rotation are separate calls, and both are needed to match the mark.
void ScenarioSteps::PlaceHero(const ScenarioBehaviour& scene, const engine::Transform* mark,
                              std::string_view name) {
    if (!Has(scene, mark, name)) return;
    PlayerCharacterActions::SetPlayerCharacterPosition(scene.ScenariosManager(), mark);
    PlayerCharacterActions::SetPlayerCharacterRotation(scene.ScenariosManager(), mark->rotation());
}

void ScenarioSteps::PlaceGirl(const ScenarioBehaviour& scene, const engine::Transform* mark,
                              std::string_view name) {
    if (!Has(scene, mark, name)) return;
    GirlCharacterActions::SetGirlCharacterPosition(scene.ScenariosManager(), mark);
    GirlCharacterActions::SetGirlCharacterRotation(scene.ScenariosManager(), mark->rotation());
}

// Same check and same pair of calls as for the hero and the girl.
void ScenarioSteps::PlaceCat(const ScenarioBehaviour& scene, const engine::Transform* mark,
                             std::string_view name) {
    if (!Has(scene, mark, name)) return;
    CatActions::SetCatPosition(scene.ScenariosManager(), mark);
    CatActions::SetCatRotation(scene.ScenariosManager(), mark->rotation());
}

// Hands over the mark itself in a single call, with no separate one for rotation as the characters
// have.
void ScenarioSteps::FrameCamera(const ScenarioBehaviour& scene, const engine::Transform* mark,
                                std::string_view name) {
    if (!Has(scene, mark, name)) return;
    CameraActions::SetCameraPosition(scene.ScenariosManager(), mark);
}
