/*
 * Walks the hero through carrying one box, each step arming the wait that starts the next: stick
 * moved, box offered, box taken, trigger volume entered, zone reported. From GoToBox on, a step
 * sends its number on entry and then sets its locks and message. The trigger callbacks just keep
 * _triggerReached, which the wait in CarryBox polls.
 */
#include "level/SmallBoxTutorial.h"

#include <memory>

#include "level/HintArrow.h"
#include "level/JoystickServices.h"
#include "level/ObjectTriggerZone.h"
#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "services/Analytics.h"

HOUSEDAYS_COMPONENT(SmallBoxTutorial);

namespace {
void TrackStep(int step) {
    Analytics::TrackTutorialEvent(step, "", false);
}
}  // namespace

void SmallBoxTutorial::Describe(engine::json::Members<SmallBoxTutorial>& m) {
    m.Field("_playerCharacter", &SmallBoxTutorial::_playerCharacter)
        .Field("_box", &SmallBoxTutorial::_box)
        .Field("_objectTriggerZone", &SmallBoxTutorial::_objectTriggerZone);
}

void SmallBoxTutorial::OnTriggerEnter(engine::Collider*) {
    _triggerReached = true;
}

void SmallBoxTutorial::OnTriggerExit(engine::Collider*) {
    _triggerReached = false;
}

void SmallBoxTutorial::OnStartTutorial() {
    ShowJoystickTutorial(_playerCharacter.get(), [this] { GoToBox(); });
}

void SmallBoxTutorial::GoToBox() {
    TrackStep(7);
    ShowMessage(MoveToTheGreenBox, 0);
    ShowGoToObject(_playerCharacter.get(), _box.get(), [this] { TakeBox(); });
}

void SmallBoxTutorial::TakeBox() {
    TrackStep(8);
    if (JoystickServices* stick = Stick()) {
        // The hero stands still until the box is taken; CarryBox lifts the lock.
        stick->SetLockMotion(true);
        stick->SetIsStickTutorialAnimationActive(false);
    }
    ShowMessage(HoldToGetObject, 0);
    ShowTakeObject(_box.get(), [this] { CarryBox(); });
}

void SmallBoxTutorial::CarryBox() {
    TrackStep(9);
    if (JoystickServices* stick = Stick()) {
        stick->SetLockMotion(false);
        // The stick demonstrates itself again once it has rested for a while.
        stick->SetIsStickTutorialAnimationActive(true);
        // Keeps the box from being put down before the trigger volume is reached; DropBox lifts
        // this.
        stick->SetLockDrop(true);
    }
    ShowMessage(TakeTheObjectToItsPlace, 0);
    HighlightObject(transform());
    auto arrow = std::make_shared<engine::Ref<HintArrow>>(CreateHintArrow(transform()->position()));
    // If the flag is set already, the action runs inside this call and DropBox starts at once.
    WaitAndInvoke(
        [this, arrow] {
            SetAllowsMovement(true);
            RemoveHintArrow(*arrow);
            DropBox();
        },
        [this] { return _triggerReached; });
}

void SmallBoxTutorial::DropBox() {
    TrackStep(10);
    if (JoystickServices* stick = Stick()) {
        stick->SetLockMotion(true);
        stick->SetLockDrop(false);
    }
    ShowMessage(TapToDropObject, 0);
    if (!_objectTriggerZone) return;
    // Shared by the two callbacks below: the zone's report sets it, and the delayed check after a
    // drop reads it, so movement is not given back a second time. It outlives this method, hence
    // the shared pointer.
    auto reported = std::make_shared<bool>(false);
    AllowMovementAfterMissedDrop(_box.get(), [reported] { return *reported; });
    ListenOnce(_objectTriggerZone->StateUpdated, [this, reported](ObjectTriggerZone*, int) {
        *reported = true;
        TrackStep(11);
        if (JoystickServices* stick = Stick()) {
            stick->SetLockMotion(false);
            stick->SetIsStickAlwaysVisible(false);
            stick->SetIsStickTutorialAnimationActive(false);
        }
        HideMessage();
    });
}
