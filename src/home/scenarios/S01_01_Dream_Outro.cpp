/*
 * Plays the close of the purchase as one coroutine: a burst of immediate changes to the level, a
 * short wait, the hero's walk inside and a single line of dialogue. Run hands the scene to Play,
 * which holds it by a Ref and tests that Ref after each wait that has more work behind it, since
 * the scene can go away while the coroutine is suspended. A missing sign, door or mark costs its
 * own step; a missing registry ends the scene at once.
 */
#include "home/scenarios/S01_01_Dream_Outro.h"

#include "characters/NavigationController.h"
#include "home/DialogActionExtensions.h"
#include "home/HomeLevelObjects.h"
#include "home/PlayerCharacterActions.h"
#include "home/ScenariosManager.h"
#include "home/scenarios/MissingSceneObject.h"
#include "level/Door.h"
#include "level/Vfx.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Waits.h"

HOUSEDAYS_COMPONENT(S01_01_Dream_Outro);

namespace {

std::vector<MetaDialogMessage> EnteringLines() {
    return {MetaDialogMessage::CreateDialogMessage(
        CharacterType::Hero,
        "That's it! It feels really cozy here. But something is amiss... Or someone...")};
}

engine::Routine Play(engine::Ref<S01_01_Dream_Outro> self) {
    HomeLevelObjects* objects = self->LevelObjects();
    if (!IsSceneObjectPresent(*self, objects, "the home scene's registry")) co_return;
    // On for the whole scene; the runner puts back what it found once the scene ends.
    self->ScenariosManager()->SetIsCameraFollows(true);
    if (engine::Transform* poofRoot = objects->SaleSignPoofRoot();
        IsSceneObjectPresent(*self, poofRoot, "the sale sign's puff point"))
        Vfx::CreateExplosion(poofRoot->position());
    if (engine::Transform* sign = objects->SaleSign(); IsSceneObjectPresent(*self, sign, "the sale sign"))
        sign->gameObject()->SetActive(false);
    if (Door* door = objects->EntranceDoor(); IsSceneObjectPresent(*self, door, "the entrance door"))
        door->SetLocked(false);
    // Comes after the sign is hidden and the door unlocked, and before the walk, so that the reset
    // meets the level as the hero will cross it.
    if (auto* navigation = objects->NavigationController();
        IsSceneObjectPresent(*self, navigation, "the navigation controller"))
        navigation->ResetObstacles();
    co_yield engine::WaitForGameSeconds(0.2f);
    if (!self) co_return;

    // Without the mark only the walk is skipped; the line below is still spoken, wherever the hero
    // stands.
    if (IsSceneObjectPresent(*self, self->_roomPoint.get(), "the mark _roomPoint")) {
        co_yield PlayerCharacterActions::MovePlayerCharacter(self->ScenariosManager(), self->_roomPoint.get(),
                                                             ScenarioBehaviour::CharactersSpeed, true);
        if (!self) co_return;
    }
    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), EnteringLines());
}

}  // namespace

void S01_01_Dream_Outro::Describe(engine::json::Members<S01_01_Dream_Outro>& m) {
    m.Field("_roomPoint", &S01_01_Dream_Outro::_roomPoint);
}

std::vector<std::string> S01_01_Dream_Outro::RequiredLevelObjects() const {
    // The registry entries that Play asks for; a new object used there belongs in this list too.
    return {"_saleSign", "_saleSignPoofRoot", "_entranceDoor", "_navigationController"};
}

engine::Routine S01_01_Dream_Outro::Run() {
    return Play(this);
}
