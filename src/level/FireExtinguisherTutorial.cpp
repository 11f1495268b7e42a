#include "level/FireExtinguisherTutorial.h"

#include "platform/GameObject.h"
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

std::vector<std::string> FireExtinguisherTutorial::RequiredReferences() {
    return {"_playerCharacter", "_ballon", "_fireAnchor", "_fireTrigger"};
}

void FireExtinguisherTutorial::OnStartTutorial() {
    engine::Ref<FireExtinguisherTutorial> self = this;
    ShowJoystickTutorial(_playerCharacter.get(), [self] {
        if (self) self->TakeExtinguisher();
    });
}

void FireExtinguisherTutorial::TakeExtinguisher() {
    if (!_ballon) return;
    _arrow = CreateHintArrow(_ballon->transform()->position() + kExtinguisherArrowOffset);
    engine::Ref<FireExtinguisherTutorial> self = this;
    ShowTakeObject(_ballon.get(), [self] {
        if (!self) return;
        self->RemoveArrow();
        self->SetAllowsDropObject(false);
        self->WaitAndInvoke(
            [self] {
                if (self) self->PutOutFire();
            },
            -1.0f);
    });
}

void FireExtinguisherTutorial::PutOutFire() {
    ShowMessage(ActionMessage, -1.0f);
    if (_fireAnchor) _arrow = CreateHintArrow(_fireAnchor->position() + kFireArrowOffset);
    if (_fireTrigger) engine::StartCoroutine(this, WatchFiresRoutine(this));
}

bool FireExtinguisherTutorial::WatchFires() {
    FireTrigger* goal = _fireTrigger.get();
    // Without its goal the step can never end.
    if (!goal) return false;
    // New fires keep the count at its highest; the first one put out shows the player has the knack.
    if (_arrow && goal->ObjectsOnFireCount() != goal->ObjectsTotalCount()) RemoveArrow();
    if (goal->ObjectsOnFireCount() != 0) return false;
    HideJoystickTutorial();
    return true;
}

engine::Routine FireExtinguisherTutorial::WatchFiresRoutine(engine::Ref<FireExtinguisherTutorial> self) {
    while (self && !self->WatchFires()) co_yield engine::NextFrame;
}

void FireExtinguisherTutorial::RemoveArrow() {
    if (_arrow) _arrow->Destroy();
    _arrow = nullptr;
}
