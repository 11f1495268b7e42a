#include "level/FireExtinguisherTutorial.h"

#include "level/FireExtinguisher.h"
#include "level/FireTrigger.h"
#include "level/HintArrow.h"
#include "level/PlayerCharacterServices.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Coroutines.h"

HOUSEDAYS_COMPONENT(FireExtinguisherTutorial);

namespace {

// Over the extinguisher's handle, and over the flames rather than in them.
const engine::Vector3 kExtinguisherArrowOffset{0, 0.6f, 0};
const engine::Vector3 kFireArrowOffset{0, 1, 0};

}  // namespace

void FireExtinguisherTutorial::Describe(engine::json::Members<FireExtinguisherTutorial>& m) {
    m.Field("_playerCharacter", &FireExtinguisherTutorial::_playerCharacter)
        .Field("_ballon", &FireExtinguisherTutorial::_ballon)
        .Field("_fireAnchor", &FireExtinguisherTutorial::_fireAnchor)
        .Field("_fireTrigger", &FireExtinguisherTutorial::_fireTrigger);
}

void FireExtinguisherTutorial::OnStartTutorial() {
    ShowJoystickTutorial(_playerCharacter.get(), [this] { TakeExtinguisher(); });
}

void FireExtinguisherTutorial::TakeExtinguisher() {
    if (!_ballon) return;
    auto arrow = std::make_shared<engine::Ref<HintArrow>>(
        CreateHintArrow(_ballon->transform()->position() + kExtinguisherArrowOffset));
    ShowTakeObject(_ballon.get(), [this, arrow] {
        RemoveHintArrow(*arrow);
        SetAllowsDropObject(false);
        WaitAndInvoke([this] { PutOutFire(); }, -1.0f);
    });
}

void FireExtinguisherTutorial::PutOutFire() {
    ShowMessage(ActionMessage, -1.0f);
    auto arrow = std::make_shared<engine::Ref<HintArrow>>(
        _fireAnchor ? CreateHintArrow(_fireAnchor->position() + kFireArrowOffset) : nullptr);
    // Without its goal the step could never end: the arrow stays for the rest of the day.
    if (_fireTrigger) engine::StartCoroutine(this, WatchFiresRoutine(this, arrow));
}

bool FireExtinguisherTutorial::WatchFires(engine::Ref<HintArrow>& arrow) {
    FireTrigger* goal = _fireTrigger.get();
    if (!goal) return true;
    // New fires keep the count at its highest; the first one put out shows the player has the knack.
    if (arrow && goal->ObjectsOnFireCount() != goal->ObjectsTotalCount()) RemoveHintArrow(arrow);
    if (goal->ObjectsOnFireCount() != 0) return false;
    HideJoystickTutorial();
    return true;
}

engine::Routine FireExtinguisherTutorial::WatchFiresRoutine(engine::Ref<FireExtinguisherTutorial> self,
                                                            std::shared_ptr<engine::Ref<HintArrow>> arrow) {
    while (self && !self->WatchFires(*arrow)) co_yield engine::NextFrame;
}
