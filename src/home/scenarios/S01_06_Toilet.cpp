/*
 * Sends the hero to the last point of his path, turns him, sets his animation, waits and shows the
 * lines the scene carries. Run plays this over time, while Skip goes straight to the end position.
 * Both get the path through one helper, so a missing or empty path is logged and passed over
 * either way; the content check reports an empty one as an error.
 */
#include "home/scenarios/S01_06_Toilet.h"

#include "characters/PlayerCharacter.h"
#include "foundation/WayPointsBehaviour.h"
#include "home/CameraActions.h"
#include "home/DialogActionExtensions.h"
#include "home/HomeLevelObjects.h"
#include "home/PlayerCharacterActions.h"
#include "home/scenarios/MissingSceneObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Waits.h"

HOUSEDAYS_COMPONENT(S01_06_Toilet);

namespace {

// The end of the path; null (and logged) when the template has no path or one without points.
const WayPointsBehaviour* Path(const S01_06_Toilet& scene) {
    const WayPointsBehaviour* way = scene._way.get();
    if (!IsSceneObjectPresent(scene, way, "the mark _way")) return nullptr;
    // An empty path is handed to the check as null, so it is logged like a missing one. Callers
    // may then use back(), which is undefined on an empty vector.
    return IsSceneObjectPresent(scene, way->Points().empty() ? nullptr : way, "a point of _way") ? way
                                                                                                 : nullptr;
}

engine::Routine Play(engine::Ref<S01_06_Toilet> self) {
    // Without a path the hero still turns, poses and speaks where he stands.
    if (const WayPointsBehaviour* way = Path(*self)) {
        co_yield PlayerCharacterActions::MovePlayerCharacter(self->ScenariosManager(), way->Points().back(),
                                                             ScenarioBehaviour::CharactersSpeed, true);
        if (!self) co_return;
    }
    // A fixed direction, not read from the template: if the door he faces is moved round, this has
    // to change with it.
    co_yield PlayerCharacterActions::RotatePlayerCharacter(self->ScenariosManager(),
                                                           engine::Vector3(0, 0, -1));
    if (!self) co_return;
    // Looked up only now, so that no raw pointer to the hero is held across the walk and the turn.
    HomeLevelObjects* objects = self->LevelObjects();
    PlayerCharacter* hero = objects ? objects->PlayerCharacter() : nullptr;
    if (IsSceneObjectPresent(*self, hero, "the hero"))
        hero->SetFullBodyAnimation(BaseCharacter::FullBodyAnimationType::Action_Desire_To_Pee);
    co_yield engine::WaitForGameSeconds(2);
    if (!self) co_return;
    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), self->MetaDialogMessages());
}

}  // namespace

void S01_06_Toilet::Describe(engine::json::Members<S01_06_Toilet>& m) {
    m.Field("_way", &S01_06_Toilet::_way);
}

void S01_06_Toilet::CheckPlacement(const S01_06_Toilet& scene, engine::ContentCheckReport& report) {
    // Only a path that is set but empty is reported here; a missing one is covered by
    // RequiredReferences.
    if (scene._way && scene._way->Points().empty())
        report.Error("_way", "the hero's path has no point to walk to");
}

engine::Routine S01_06_Toilet::Run() {
    return Play(this);
}

void S01_06_Toilet::Skip() {
    const WayPointsBehaviour* way = Path(*this);
    // With no end point neither the hero nor the camera is moved.
    if (!way) return;
    const engine::Vector3 end = way->Points().back();
    PlayerCharacterActions::SetPlayerCharacterPosition(ScenariosManager(), end);
    CameraActions::SetCameraPosition(ScenariosManager(), end);
}
