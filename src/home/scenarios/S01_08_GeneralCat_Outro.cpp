/*
 * Brings the cat home: the cat is put at its mark and the delivery car shown, and after a pause
 * the car drives off while the hero, the cat and the girl come in, each with its own path and
 * final turn; two lines close the scene. Play keeps two things across the waits: the car's drive
 * and the guard that gives the front door its auto-close back. A missing car or door is passed
 * over, while a missing registry ends the scene at once. Raw registry pointers are renewed after
 * the pause.
 */
#include "home/scenarios/S01_08_GeneralCat_Outro.h"

#include <optional>

#include "foundation/RestoreOnExit.h"
#include "foundation/WaitForCoroutines.h"
#include "foundation/WaitForSequenceCoroutines.h"
#include "foundation/WayPointsBehaviour.h"
#include "home/CarMoveAction.h"
#include "home/CommonActions.h"
#include "home/DialogActionExtensions.h"
#include "home/HomeLevelObjects.h"
#include "home/PlayerCharacterActions.h"
#include "home/scenarios/MissingSceneObject.h"
#include "home/scenarios/ScenarioSteps.h"
#include "level/Door.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Waits.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_08_GeneralCat_Outro);

namespace {

std::vector<MetaDialogMessage> WelcomeLines() {
    return {
        MetaDialogMessage::CreateDialogMessage(CharacterType::Girl,
                                               "I hope the cat's gonna like it in here."),
        MetaDialogMessage::CreateDialogMessage(CharacterType::Girl, "Because I surely like him very much.")};
}

using Steps = ScenarioSteps;

engine::Routine Play(engine::Ref<S01_08_GeneralCat_Outro> self) {
    HomeLevelObjects* objects = self->LevelObjects();
    if (!IsSceneObjectPresent(*self, objects, "the home scene's registry")) co_return;
    // Done before the first wait, so that the cat is at its mark during the pause and when its
    // walk begins.
    if (IsSceneObjectPresent(*self, objects->Cat(), "the cat"))
        Steps::PlaceCat(*self, self->_catSpawnPoint.get(), "_catSpawnPoint");
    // The car shows where it stands (parked there by the intro of this visit, or not yet) and leaves
    // from its stop once everybody is out.
    std::optional<CarMoveAction> drive;
    if (engine::Transform* car = objects->DeliveryCar();
        IsSceneObjectPresent(*self, car, "the delivery car")) {
        car->gameObject()->SetActive(true);
        // A new drive, because the intro's was local to its own coroutine. The points are given in
        // the same order as there, and only RunAway is called on it, never RunArrive.
        drive.emplace(car, objects->SecondLaneRoadUpPoint(), objects->SecondLaneRoadDownPoint(),
                      objects->SecondLaneRoadParkingPoint());
    }
    co_yield engine::WaitForGameSeconds(2.5f);
    // The registry may have gone during the pause, so the pointer is fetched again, and only after
    // self has been tested.
    if (!self || !(objects = self->LevelObjects())) co_return;

    // Clears any full-body pose the hero still holds before he sets off.
    PlayerCharacterActions::SetPlayerCharacterAnimation(self->ScenariosManager(),
                                                        BaseCharacter::FullBodyAnimationType::Normal);
    // Once open, the front door stays open while the three come in; also when the scene is stopped.
    engine::Ref<Door> door = objects->EntranceDoor();
    // Declared outside the block below so that it lasts as long as the coroutine. Without a door
    // it has nothing to put back.
    RestoreOnExit autoCloseBack;
    if (IsSceneObjectPresent(*self, door.get(), "the entrance door")) {
        door->SetAutoClose(false);
        // Sets auto-close to true and not to the value found above, so the door closes by itself
        // afterwards whatever it did before. The Ref is tested because the door may be gone by
        // then.
        autoCloseBack = RestoreOnExit([door] {
            if (door) door->SetAutoClose(true);
        });
    }
    // Made outside the yield: a conditional's temporary does not survive a suspension with GCC 12.
    engine::Routine driveAway = drive ? drive->RunAway() : Steps::Nothing();
    // All delays count from the same moment: the car and the hero start at 0, the cat at 0.75 and
    // the girl at 2.5 seconds, so she follows the cat by 1.75. The wait lasts as long as its
    // slowest part: if the girl's path takes 4 seconds she arrives at 6.5, even if the hero was
    // done at 5. The paths and marks are read here at the start, not when each delay has run out.
    co_yield WaitForCoroutines(
        std::move(driveAway),
        WaitForSequenceCoroutines(CommonActions::Delay(2.5f),
                                  Steps::GirlAlong(*self, self->_girlPath.get(), "_girlPath", false),
                                  Steps::GirlTurn(*self, self->_girlTargetPoint.get(), "_girlTargetPoint")),
        WaitForSequenceCoroutines(CommonActions::Delay(0.75f),
                                  Steps::CatAlong(*self, self->_catPath.get(), "_catPath",
                                                  S01_08_GeneralCat_Outro::CatSpeed, false),
                                  Steps::CatTurn(*self, self->_catTargetPoint.get(), "_catTargetPoint")),
        WaitForSequenceCoroutines(Steps::HeroAlong(*self, self->_heroPath.get(), "_heroPath", true),
                                  Steps::HeroTurn(*self, self->_heroTargetPoint.get(), "_heroTargetPoint")));
    if (!self) co_return;

    // Called once all three walks are over and before the lines, so that the door can close during
    // the talk. Any earlier, it could close on those still coming in.
    autoCloseBack.Run();
    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), WelcomeLines());
}

}  // namespace

void S01_08_GeneralCat_Outro::Describe(engine::json::Members<S01_08_GeneralCat_Outro>& m) {
    using S = S01_08_GeneralCat_Outro;
    // Each name here also stands in RequiredReferences; the two lists have to change together.
    m.Field("_heroPath", &S::_heroPath)
        .Field("_heroTargetPoint", &S::_heroTargetPoint)
        .Field("_girlPath", &S::_girlPath)
        .Field("_girlTargetPoint", &S::_girlTargetPoint)
        .Field("_catSpawnPoint", &S::_catSpawnPoint)
        .Field("_catPath", &S::_catPath)
        .Field("_catTargetPoint", &S::_catTargetPoint);
}

std::vector<std::string> S01_08_GeneralCat_Outro::RequiredReferences() {
    return {"_heroPath",      "_heroTargetPoint", "_girlPath",      "_girlTargetPoint",
            "_catSpawnPoint", "_catPath",         "_catTargetPoint"};
}

std::vector<std::string> S01_08_GeneralCat_Outro::RequiredLevelObjects() const {
    // Play tests the car and the door itself but passes the three lane points straight on to the
    // drive, so this list is what calls for them.
    return {"_deliveryCar", "_secondLaneRoadUpPoint", "_secondLaneRoadDownPoint",
            "_secondLaneRoadParkingPoint", "_entranceDoor"};
}

engine::Routine S01_08_GeneralCat_Outro::Run() {
    return Play(this);
}

}  // namespace Home::GameScenarios::Scenarios
