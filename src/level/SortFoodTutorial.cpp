/*
 * Leads the hero through one fish, from the first stick movement to the zone's report, each step
 * arming the wait for the next. While carrying, he can walk but not drop; at the fridge he can
 * drop but not walk. The trigger callbacks keep _triggerReached, which ends the carrying step.
 */
#include "level/SortFoodTutorial.h"

#include <memory>

#include "level/HintArrow.h"
#include "level/ObjectTriggerZone.h"
#include "level/PlayerCharacterServices.h"
#include "level/PropsPortableObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(SortFoodTutorial);

void SortFoodTutorial::Describe(engine::json::Members<SortFoodTutorial>& m) {
    m.Field("_playerCharacter", &SortFoodTutorial::_playerCharacter)
        .Field("_food", &SortFoodTutorial::_food)
        .Field("_trigger", &SortFoodTutorial::_trigger);
}

// Shifted from the zone, or from the tutorial itself when no zone is set: a zone at (2, 0, 3)
// gives (2.5, 0, 2.7).
engine::Vector3 SortFoodTutorial::TriggerArrowPosition() const {
    engine::Vector3 zone = _trigger ? _trigger->transform()->position() : transform()->position();
    return zone + engine::Vector3(0.5f, 0, -0.3f);
}

void SortFoodTutorial::OnTriggerEnter(engine::Collider*) {
    _triggerReached = true;
}

void SortFoodTutorial::OnTriggerExit(engine::Collider*) {
    _triggerReached = false;
}

void SortFoodTutorial::OnStartTutorial() {
    ShowJoystickTutorial(_playerCharacter.get(), [this] { GoToFood(); });
}

void SortFoodTutorial::GoToFood() {
    if (!_food) return;
    auto arrow = std::make_shared<engine::Ref<HintArrow>>(CreateHintArrow(_food->transform()->position()));
    ShowGoToObject(_playerCharacter.get(), _food.get(), [this, arrow] {
        RemoveHintArrow(*arrow);
        TakeFood();
    });
}

void SortFoodTutorial::TakeFood() {
    SetAllowsMovement(false);
    ShowMessage(TakeFoodMessage, -1);
    ShowTakeObject(_food.get(), [this] { CarryFood(); });
}

void SortFoodTutorial::CarryFood() {
    SetAllowsMovement(true);
    SetAllowsDropObject(false);
    auto arrow = std::make_shared<engine::Ref<HintArrow>>(CreateHintArrow(TriggerArrowPosition()));
    WaitAndInvoke(
        [this, arrow] {
            RemoveHintArrow(*arrow);
            PutFood();
        },
        [this] { return _triggerReached; });
}

void SortFoodTutorial::PutFood() {
    SetAllowsMovement(false);
    SetAllowsDropObject(true);
    ShowMessage(PutFoodMessage, 0);
    if (!_trigger) return;
    // State shared by the delayed arrow, the missed-drop check and the zone listener, which read
    // it after this method has returned.
    struct Step {
        bool reported = false;
        engine::Ref<HintArrow> arrow;
    };
    auto step = std::make_shared<Step>();
    WaitAndInvoke(
        [this, step] {
            // A drop reported within the five seconds leaves nothing to point at; a later report
            // removes the arrow made here.
            if (!step->reported) step->arrow = CreateHintArrow(TriggerArrowPosition());
        },
        PutFoodHintDelay);
    AllowMovementAfterMissedDrop(_food.get(), [step] { return step->reported; });
    ListenOnce(_trigger->StateUpdated, [this, step](ObjectTriggerZone*, int) {
        step->reported = true;
        // The ref is still empty when the report beats the arrow, and RemoveHintArrow accepts
        // that.
        RemoveHintArrow(step->arrow);
        HideMessage();
        HideJoystickTutorial();
        // The day goes on with the other foods: the hero must not stay locked once the fish is in.
        if (!AllowsMovement()) SetAllowsMovement(true);
    });
}
