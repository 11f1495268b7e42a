/*
 * Plays the broken car's scene as one coroutine: the cast walks to its spawn marks, turns, speaks,
 * and then leaves along two paths at the same time. Run hands the scene to Play as a Ref, which
 * Play tests again after each wait that has more work behind it. Skip bypasses all of this and
 * sets the cast on its target marks.
 */
#include "home/scenarios/S01_15_StreetCar_Intro.h"

#include <string>

#include "foundation/WaitForCoroutines.h"
#include "foundation/WaitForSequenceCoroutines.h"
#include "foundation/WayPointsBehaviour.h"
#include "home/CommonActions.h"
#include "home/DialogActionExtensions.h"
#include "home/ScenariosManager.h"
#include "home/scenarios/CastToMarks.h"
#include "home/scenarios/ScenarioSteps.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_15_StreetCar_Intro);

namespace {

std::vector<MetaDialogMessage> BrokenCarLines() {
    return {MetaDialogMessage::CreateDialogMessage(CharacterType::Girl,
                                                   "How about we go to the park on a weekend?"),
            MetaDialogMessage::CreateDialogMessage(
                CharacterType::Hero, "The car has broken down again. No rides till I fix it, I'm afraid."),
            MetaDialogMessage::CreateDialogMessage(
                CharacterType::Girl,
                "I think it would be easier to buy a new one, than fixing this old piece of junk!")};
}

using Steps = ScenarioSteps;

// A free function that takes self by value, so the coroutine's frame keeps a handle it can test; a
// bare this could not tell that the scene has gone.
engine::Routine Play(engine::Ref<S01_15_StreetCar_Intro> self) {
    const std::string name = self->gameObject()->name();
    co_yield CastToMarks::Walk(self->ScenariosManager(), self->_heroSpawnPoint, self->_girlSpawnPoint, name);
    // The scene may be gone by the time a wait ends, so self is tested before it is used again.
    if (!self) co_return;
    co_yield CastToMarks::Turn(self->ScenariosManager(), self->_heroSpawnPoint, self->_girlSpawnPoint, name);
    if (!self) co_return;
    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), BrokenCarLines());
    if (!self) co_return;
    // The two chains run side by side, and the steps inside each run in turn: the girl's opens
    // with the 0.8 delay, so the hero sets off first. Only his walk asks the camera to follow. All
    // the steps are built here, before either chain moves, so a missing path or mark is found now
    // and just that step is left out.
    co_yield WaitForCoroutines(
        WaitForSequenceCoroutines(CommonActions::Delay(S01_15_StreetCar_Intro::GirlDelay),
                                  Steps::GirlAlong(*self, self->_girlPath.get(), "_girlPath", false),
                                  Steps::GirlTurn(*self, self->_girlTargetPoint.get(), "_girlTargetPoint")),
        WaitForSequenceCoroutines(Steps::HeroAlong(*self, self->_heroPath.get(), "_heroPath", true),
                                  Steps::HeroTurn(*self, self->_heroTargetPoint.get(), "_heroTargetPoint")));
}

}  // namespace

void S01_15_StreetCar_Intro::Describe(engine::json::Members<S01_15_StreetCar_Intro>& m) {
    using S = S01_15_StreetCar_Intro;
    m.Field("_heroSpawnPoint", &S::_heroSpawnPoint)
        .Field("_heroPath", &S::_heroPath)
        .Field("_heroTargetPoint", &S::_heroTargetPoint)
        .Field("_girlSpawnPoint", &S::_girlSpawnPoint)
        .Field("_girlPath", &S::_girlPath)
        .Field("_girlTargetPoint", &S::_girlTargetPoint);
}

// The same six names as in Describe; keep the two lists in step when a reference is added or
// renamed.
std::vector<std::string> S01_15_StreetCar_Intro::RequiredReferences() {
    return {"_heroSpawnPoint", "_heroPath", "_heroTargetPoint",
            "_girlSpawnPoint", "_girlPath", "_girlTargetPoint"};
}

engine::Routine S01_15_StreetCar_Intro::Run() {
    return Play(this);
}

// Uses the target marks, not the spawn marks, because that is where Play leaves the cast.
void S01_15_StreetCar_Intro::Skip() {
    CastToMarks::Place(ScenariosManager(), _heroTargetPoint.get(), _girlTargetPoint.get(),
                       gameObject()->name());
}

}  // namespace Home::GameScenarios::Scenarios
