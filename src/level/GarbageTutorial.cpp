/*
 * Plays the tutorial as a chain in which each step hands the next one to a TutorialBase helper as
 * a callback. Movement and dropping are switched at each step to fit what the hero is asked to do.
 * The trigger callbacks only keep a flag, which the carrying step polls.
 */
#include "level/GarbageTutorial.h"

#include <memory>

#include "level/HintArrow.h"
#include "level/InteriorPortableObject.h"
#include "level/PlayerCharacterServices.h"
#include "level/TypedObjectTrigger.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/physics/Collider.h"

HOUSEDAYS_COMPONENT(GarbageTutorial);

void GarbageTutorial::Describe(engine::json::Members<GarbageTutorial>& m) {
    m.Field("_playerCharacter", &GarbageTutorial::_playerCharacter)
        .Field("_garbage", &GarbageTutorial::_garbage)
        .Field("_trigger", &GarbageTutorial::_trigger);
}

void GarbageTutorial::OnTriggerEnter(engine::Collider* other) {
    // Game objects are compared, so a collider on a child object of the bag does not count.
    _triggerReached = other && _garbage && other->gameObject() == _garbage->gameObject();
}

void GarbageTutorial::OnTriggerExit(engine::Collider*) {
    _triggerReached = false;
}

void GarbageTutorial::OnStartTutorial() {
    ShowJoystickTutorial(_playerCharacter.get(), [this] { GoToGarbage(); });
}

void GarbageTutorial::GoToGarbage() {
    if (!_garbage) return;
    // The arrow stands one unit above the bag; its handle is shared with the callback that removes
    // it on arrival.
    auto arrow = std::make_shared<engine::Ref<HintArrow>>(
        CreateHintArrow(_garbage->transform()->position() + engine::Vector3(0, 1, 0)));
    ShowGoToObject(_playerCharacter.get(), _garbage.get(), [this, arrow] {
        RemoveHintArrow(*arrow);
        TakeGarbage();
    });
}

void GarbageTutorial::TakeGarbage() {
    SetAllowsMovement(false);
    ShowMessage(TakeGarbageMessage, -1);
    ShowTakeObject(_garbage.get(), [this] { CarryGarbage(); });
}

void GarbageTutorial::CarryGarbage() {
    SetAllowsMovement(true);
    // The bag cannot be let go on the way; DropGarbage lifts this once the trigger is reached.
    SetAllowsDropObject(false);
    ShowMessage(ThrowGarbageMessage, -1);
    auto arrow = std::make_shared<engine::Ref<HintArrow>>(CreateHintArrow(transform()->position()));
    WaitAndInvoke(
        [this, arrow] {
            RemoveHintArrow(*arrow);
            DropGarbage();
        },
        [this] { return _triggerReached; });
}

void GarbageTutorial::DropGarbage() {
    // The hero is held in place, so the bag is dropped where the trigger was reached.
    SetAllowsMovement(false);
    SetAllowsDropObject(true);
    ShowMessage(DropGarbageMessage, -1);
    if (!_trigger) return;
    // The goal may want more bags than this one: a drop that does not win lets the hero walk on.
    auto completed = std::make_shared<bool>(false);
    // Both callbacks outlive this call, so they share the flag through the heap: the goal's event
    // sets it, and the missed-drop check reads it.
    AllowMovementAfterMissedDrop(_garbage.get(), [completed] { return *completed; });
    ListenOnce(_trigger->Completed, [this, completed](TypedObjectTrigger*) {
        *completed = true;
        HideJoystickTutorial();
    });
}
