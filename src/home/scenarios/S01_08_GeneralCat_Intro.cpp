/*
 * Plays the wish for a cat: the cast gathers at its first marks, turns and talks, then walks out
 * along two paths at once, and last the delivery car drives in. The character steps come from
 * CastToMarks and ScenarioSteps; Play puts them in order and tests the scene's Ref between them.
 * The registry is read only for the car, so a missing registry or car costs the drive and not the
 * scenes before it. Skip plays none of this and sets the cast down at its final marks.
 */
#include "home/scenarios/S01_08_GeneralCat_Intro.h"

#include <string>

#include "foundation/WaitForCoroutines.h"
#include "foundation/WaitForSequenceCoroutines.h"
#include "foundation/WayPointsBehaviour.h"
#include "home/CarMoveAction.h"
#include "home/DialogActionExtensions.h"
#include "home/HomeLevelObjects.h"
#include "home/ScenariosManager.h"
#include "home/scenarios/CastToMarks.h"
#include "home/scenarios/MissingSceneObject.h"
#include "home/scenarios/ScenarioSteps.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_08_GeneralCat_Intro);

namespace {

std::vector<MetaDialogMessage> LonelyLines() {
    return {MetaDialogMessage::CreateDialogMessage(CharacterType::Girl,
                                                   "It's a bit lonely in here, don't you think?"),
            MetaDialogMessage::CreateDialogMessage(CharacterType::Hero, "Lonely? But what about me?"),
            MetaDialogMessage::CreateDialogMessage(CharacterType::Girl,
                                                   "You can't even purr. We need to get a cat!")};
}

using Steps = ScenarioSteps;

engine::Routine Play(engine::Ref<S01_08_GeneralCat_Intro> self) {
    // A copy in the coroutine's frame, since it is used again after the first wait.
    const std::string name = self->gameObject()->name();
    // The spawn marks serve as targets here, so a cast that stands elsewhere still starts the talk
    // from them. They are also what GetPlayerTransform and GetGirlTransform return.
    co_yield CastToMarks::Walk(self->ScenariosManager(), self->_heroSpawnPoint, self->_girlSpawnPoint, name);
    if (!self) co_return;
    co_yield CastToMarks::Turn(self->ScenariosManager(), self->_heroSpawnPoint, self->_girlSpawnPoint, name);
    if (!self) co_return;
    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), LonelyLines());
    if (!self) co_return;

    // Two sequences side by side: each character turns as soon as its own path is done, and the
    // car waits for both. If the girl needs 4 seconds and the hero 6, she turns after 4, and the
    // car comes once he has turned too. The arguments are evaluated before anything runs, so the
    // marks are read now, while the scene is known to be there.
    co_yield WaitForCoroutines(
        WaitForSequenceCoroutines(
            Steps::GirlAlong(*self, self->_girlMeetingCatPath.get(), "_girlMeetingCatPath", false),
            Steps::GirlTurn(*self, self->_girlMeetingCatTargetPoint.get(), "_girlMeetingCatTargetPoint")),
        WaitForSequenceCoroutines(
            Steps::HeroAlong(*self, self->_heroMeetingCatPath.get(), "_heroMeetingCatPath", true),
            Steps::HeroTurn(*self, self->_heroMeetingCatTargetPoint.get(), "_heroMeetingCatTargetPoint")));
    if (!self) co_return;

    HomeLevelObjects* objects = self->LevelObjects();
    if (!IsSceneObjectPresent(*self, objects, "the home scene's registry")) co_return;
    engine::Transform* car = objects->DeliveryCar();
    if (!IsSceneObjectPresent(*self, car, "the delivery car")) co_return;
    // A car that was switched off until now appears here, right before its drive.
    car->gameObject()->SetActive(true);
    // Kept on this frame while the car drives; it stays parked once it stops.
    CarMoveAction drive(car, objects->SecondLaneRoadUpPoint(), objects->SecondLaneRoadDownPoint(),
                        objects->SecondLaneRoadParkingPoint());
    // The last step: nothing after it touches the scene, so no test of self follows.
    co_yield drive.RunArrive();
}

}  // namespace

void S01_08_GeneralCat_Intro::Describe(engine::json::Members<S01_08_GeneralCat_Intro>& m) {
    using S = S01_08_GeneralCat_Intro;
    // The quoted names must stay the same as those in RequiredReferences, which lists all six.
    m.Field("_heroSpawnPoint", &S::_heroSpawnPoint)
        .Field("_heroMeetingCatPath", &S::_heroMeetingCatPath)
        .Field("_heroMeetingCatTargetPoint", &S::_heroMeetingCatTargetPoint)
        .Field("_girlSpawnPoint", &S::_girlSpawnPoint)
        .Field("_girlMeetingCatPath", &S::_girlMeetingCatPath)
        .Field("_girlMeetingCatTargetPoint", &S::_girlMeetingCatTargetPoint);
}

std::vector<std::string> S01_08_GeneralCat_Intro::RequiredReferences() {
    return {"_heroSpawnPoint", "_heroMeetingCatPath", "_heroMeetingCatTargetPoint",
            "_girlSpawnPoint", "_girlMeetingCatPath", "_girlMeetingCatTargetPoint"};
}

std::vector<std::string> S01_08_GeneralCat_Intro::RequiredLevelObjects() const {
    // Needed for the drive alone; the walks and the talk use the template's own marks.
    return {"_deliveryCar", "_secondLaneRoadUpPoint", "_secondLaneRoadDownPoint",
            "_secondLaneRoadParkingPoint"};
}

engine::Routine S01_08_GeneralCat_Intro::Run() {
    return Play(this);
}

void S01_08_GeneralCat_Intro::Skip() {
    // Reads the two target marks and not the paths, so each mark should lie where its path ends if
    // a skipped scene is to leave the cast where a played one does.
    CastToMarks::Place(ScenariosManager(), _heroMeetingCatTargetPoint.get(), _girlMeetingCatTargetPoint.get(),
                       gameObject()->name());
}

}  // namespace Home::GameScenarios::Scenarios
