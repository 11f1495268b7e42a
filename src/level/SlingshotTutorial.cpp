/*
 * Each step arms the callback that starts the next: first stick movement, box offered, box taken,
 * hint screen closed. The last step waits for the zone's report and then puts the joystick
 * tutorial away. TutorialBase's helpers do the waiting; the steps set the messages, arrows and
 * locks.
 */
#include "level/SlingshotTutorial.h"

#include <memory>

#include "level/HintArrow.h"
#include "level/HintScreenServices.h"
#include "level/InteriorPortableObject.h"
#include "level/ObjectTriggerZone.h"
#include "level/PlayerCharacterServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(SlingshotTutorial);

void SlingshotTutorial::Describe(engine::json::Members<SlingshotTutorial>& m) {
    m.Field("_playerCharacter", &SlingshotTutorial::_playerCharacter)
        .Field("_box", &SlingshotTutorial::_box)
        .Field("_slingAnchor", &SlingshotTutorial::_slingAnchor)
        .Field("_objectTriggerZone", &SlingshotTutorial::_objectTriggerZone);
}

void SlingshotTutorial::OnStartTutorial() {
    ShowJoystickTutorial(_playerCharacter.get(), [this] { GoToBox(); });
}

void SlingshotTutorial::GoToBox() {
    ShowMessage(MoveToTheGreenBox, -1);
    if (!_box) return;
    // Held through a shared pointer because RemoveHintArrow clears the ref it is given, which a
    // plain copy captured by the callback would not allow.
    auto arrow = std::make_shared<engine::Ref<HintArrow>>(
        CreateHintArrow(_box->transform()->position() + engine::Vector3(0, 1, 0)));
    ShowGoToObject(_playerCharacter.get(), _box.get(), [this, arrow] {
        RemoveHintArrow(*arrow);
        TakeBox();
    });
}

void SlingshotTutorial::TakeBox() {
    // Movement stays locked through the hint screen too; Shoot gives it back on either path.
    SetAllowsMovement(false);
    ShowMessage(HoldToGetObject, -1);
    ShowTakeObject(_box.get(), [this] { ShowHint(); });
}

void SlingshotTutorial::ShowHint() {
    HintScreenServices* screen = HintScreenServices::Instance();
    if (!screen) {
        engine::Log::Warning(gameObject()->name() + ": the hint screen cannot be opened here.");
        Shoot();
        return;
    }
    // The screen is given this callback to run later, so it goes through a ref and does nothing if
    // the tutorial is gone by then.
    engine::Ref<SlingshotTutorial> self = this;
    screen->Show(HintScreenServices::Parameters{HintScreenServices::HintType::Wire}, [self] {
        if (self) self->Shoot();
    });
}

void SlingshotTutorial::Shoot() {
    SetAllowsMovement(true);
    SetAllowsDropObject(false);
    ShowMessage(ShotMessage, -1);
    if (_slingAnchor) {
        auto arrow = std::make_shared<engine::Ref<HintArrow>>(CreateHintArrow(_slingAnchor->position()));
        // A box that no longer exists also ends the wait, so the arrow does not outlive it.
        engine::Ref<InteriorPortableObject> box = _box;
        // Gone as soon as the rope starts to gather a pull.
        WaitAndInvoke([arrow] { RemoveHintArrow(*arrow); },
                      [box] { return !box || box->AccumulatedForce().magnitude() > 0; });
    }
    if (!_objectTriggerZone) return;
    ListenOnce(_objectTriggerZone->StateUpdated, [this](ObjectTriggerZone*, int) { HideJoystickTutorial(); });
}
