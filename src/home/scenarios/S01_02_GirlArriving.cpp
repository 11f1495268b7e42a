/*
 * Plays the arrival as one coroutine in a fixed order: camera to the street, taxi in, both
 * characters set in place, taxi out while the two walk to the door, a talk, the walk inside, a
 * turn to each other and a last talk. After a wait it tests the scene's Ref before going on, and
 * fetches the registry again where level objects come next, because a raw pointer may not outlive
 * the suspension. Two locals span the waits: the taxi's drive, and the guard that puts the level
 * colliders back.
 */
#include "home/scenarios/S01_02_GirlArriving.h"

#include <optional>

#include "foundation/RestoreOnExit.h"
#include "foundation/WaitForCoroutines.h"
#include "home/CameraActions.h"
#include "home/CarMoveAction.h"
#include "home/DialogActionExtensions.h"
#include "home/GirlCharacterActions.h"
#include "home/HomeLevelObjects.h"
#include "home/PlayerCharacterActions.h"
#include "home/ScenariosManager.h"
#include "home/scenarios/MissingSceneObject.h"
#include "home/scenarios/ScenarioSteps.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Waits.h"

HOUSEDAYS_COMPONENT(S01_02_GirlArriving);

namespace {

std::vector<MetaDialogMessage> MeetingLines() {
    return {MetaDialogMessage::CreateDialogMessage(CharacterType::Girl, "Hi. Took a peek inside already?"),
            MetaDialogMessage::CreateDialogMessage(CharacterType::Hero, "You're right on time. Let's go in."),
            MetaDialogMessage::CreateDialogMessage(CharacterType::Hero, "I'll show you our new house!")};
}

std::vector<MetaDialogMessage> DustyLines() {
    return {MetaDialogMessage::CreateDialogMessage(CharacterType::Girl, "Well. it's a bit dusty..."),
            MetaDialogMessage::CreateDialogMessage(
                CharacterType::Hero,
                "Well, yeah, we have some work to do, but I promise you're gonna like it here!")};
}

constexpr float kCameraSpeed = 5;
// One speed for both characters in each walk of the scene.
constexpr float kSpeed = ScenarioBehaviour::CharactersSpeed;

engine::Routine Play(engine::Ref<S01_02_GirlArriving> self) {
    HomeLevelObjects* objects = self->LevelObjects();
    if (!IsSceneObjectPresent(*self, objects, "the home scene's registry")) co_return;
    co_yield CameraActions::MoveCamera(self->ScenariosManager(), objects->SecondLaneRoadParkingPoint(),
                                       kCameraSpeed);
    // The test of self must come first: only a living scene may be asked for its registry. The
    // assignment renews the pointer for the steps below.
    if (!self || !(objects = self->LevelObjects())) co_return;

    // The taxi comes up the second lane from its far end and leaves the way it came from; the same
    // drive serves both ways.
    engine::Ref<engine::Transform> taxi = objects->Taxi();
    // Stays empty when there is no taxi, which later decides between driving away and doing
    // nothing. It is declared out here so that it lives in the coroutine's frame from the arrival
    // to the departure.
    std::optional<CarMoveAction> drive;
    if (IsSceneObjectPresent(*self, taxi.get(), "the taxi")) {
        // The lane's Down point comes before its Up point here; the delivery car of the S01_08
        // scenes passes the two the other way round.
        drive.emplace(taxi.get(), objects->SecondLaneRoadDownPoint(), objects->SecondLaneRoadUpPoint(),
                      objects->SecondLaneRoadParkingPoint());
        co_yield drive->RunArrive();
        if (!self || !(objects = self->LevelObjects())) co_return;
    }

    // The yard's fence would keep the girl from the door; it stands again once both are there, also
    // when the scene is stopped on the way.
    engine::Ref<engine::GameObject> colliders = objects->LevelColliders();
    // Declared outside the block below, so that the guard lasts until the coroutine ends or is
    // destroyed and not just to the closing brace. Without colliders it has nothing to put back.
    RestoreOnExit fenceBack;
    if (IsSceneObjectPresent(*self, colliders.get(), "the level colliders")) {
        colliders->SetActive(false);
        // The lambda holds its own Ref and tests it, since the colliders may be gone by the time
        // it runs. It switches them on whatever their state was before.
        fenceBack = RestoreOnExit([colliders] {
            if (colliders) colliders->SetActive(true);
        });
    }
    ScenariosManager* runner = self->ScenariosManager();
    // The hero is set inside without a walk, so that he can come out of the house to the girl. He
    // returns to this same mark after the talk.
    if (IsSceneObjectPresent(*self, self->_insidePoint1.get(), "the mark _insidePoint1"))
        PlayerCharacterActions::SetPlayerCharacterPosition(runner, self->_insidePoint1.get());
    // She appears beside the taxi where it stands now: with the taxi at (10, 0, 4) she is put at
    // (11.5, 0, 3). Without a taxi she is not moved and walks from where she is.
    if (taxi)
        GirlCharacterActions::SetGirlCharacterPosition(runner,
                                                       taxi->position() + engine::Vector3(1.5f, 0, -1));
    co_yield engine::WaitForGameSeconds(0.5f);
    if (!self || !(objects = self->LevelObjects())) co_return;

    runner = self->ScenariosManager();
    // The camera goes with the girl; the hero comes out to meet her. The taxi's drive is made outside
    // the yield: a conditional's temporary does not survive a suspension with GCC 12.
    engine::Routine driveAway = drive ? drive->RunAway() : ScenarioSteps::Nothing();
    // The three run side by side, and the scene goes on when the last is done. The closing flag of
    // the two walks gives the camera to the girl and not to the hero.
    co_yield WaitForCoroutines(
        std::move(driveAway),
        GirlCharacterActions::MoveGirlCharacter(runner, objects->EntranceDoorOutsidePoint(), kSpeed, true),
        PlayerCharacterActions::MovePlayerCharacter(runner, objects->EntranceDoorPoint(), kSpeed, false));
    if (!self) co_return;

    // Called here, not left to the end of the scene, so that the colliders are back before the
    // talk and the walk inside. It must stay behind the wait above, as both need the way to the
    // door clear.
    fenceBack.Run();
    co_yield engine::WaitForGameSeconds(0.5f);
    if (!self) co_return;

    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), MeetingLines());
    if (!self) co_return;

    // Own Refs to the marks, so that each can be tested again after the walk, apart from the scene
    // itself.
    engine::Ref<engine::Transform> heroPoint = self->_insidePoint1;
    engine::Ref<engine::Transform> girlPoint = self->_insidePoint2;
    // Both marks are needed, as the turn is worked out from the pair. If either is missing, walk
    // and turn are skipped and the last lines still follow.
    if (IsSceneObjectPresent(*self, heroPoint.get(), "the mark _insidePoint1") &&
        IsSceneObjectPresent(*self, girlPoint.get(), "the mark _insidePoint2")) {
        runner = self->ScenariosManager();
        // The flags are swapped against the walk to the door: the camera now goes with the hero.
        co_yield WaitForCoroutines(
            PlayerCharacterActions::MovePlayerCharacter(runner, heroPoint.get(), kSpeed, true),
            GirlCharacterActions::MoveGirlCharacter(runner, girlPoint.get(), kSpeed, false));
        if (!self || !heroPoint || !girlPoint) co_return;
        // Face each other, as the two marks lie when this step begins.
        runner = self->ScenariosManager();
        // With the hero's mark at (2, 0, 1) and the girl's at (4, 0, 1) this is (2, 0, 0); he
        // turns along it and she along (-2, 0, 0). The marks must lie apart, or there is no
        // direction to face.
        const engine::Vector3 toGirl = girlPoint->position() - heroPoint->position();
        co_yield WaitForCoroutines(PlayerCharacterActions::RotatePlayerCharacter(runner, toGirl),
                                   GirlCharacterActions::RotateGirlCharacter(runner, -toGirl));
        if (!self) co_return;
    }

    co_yield DialogActionExtensions::ShowDialog(self->ScenariosManager(), DustyLines());
}

}  // namespace

void S01_02_GirlArriving::Describe(engine::json::Members<S01_02_GirlArriving>& m) {
    m.Field("_insidePoint1", &S01_02_GirlArriving::_insidePoint1)
        .Field("_insidePoint2", &S01_02_GirlArriving::_insidePoint2);
}

std::vector<std::string> S01_02_GirlArriving::RequiredLevelObjects() const {
    // Play does not ask for the entrance door itself, only for the points at and outside it.
    return {"_secondLaneRoadUpPoint",
            "_secondLaneRoadDownPoint",
            "_secondLaneRoadParkingPoint",
            "_taxi",
            "_levelColliders",
            "_entranceDoor"};
}

engine::Routine S01_02_GirlArriving::Run() {
    return Play(this);
}
