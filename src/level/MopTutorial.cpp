/*
 * Runs a cleaning lesson as a chain of callbacks in which each step starts the next. Start locks
 * the mop; the stick step leads to TakeMop, which unlocks it and waits for it to be taken;
 * WipeWater then listens to the cleaning progress until the threshold is met.
 */
#include "level/MopTutorial.h"

#include <memory>

#include "level/HintArrow.h"
#include "level/PlayerCharacterServices.h"
#include "level/PropsPortableObject.h"
#include "level/WaterCleanTrigger.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/physics/Rigidbody.h"

HOUSEDAYS_COMPONENT(MopTutorial);

namespace {

// The arrow points at the mop's handle, not at its foot.
const engine::Vector3 kMopArrowOffset{0, 0.6f, 0};

}  // namespace

void MopTutorial::Describe(engine::json::Members<MopTutorial>& m) {
    m.Field("_playerCharacter", &MopTutorial::_playerCharacter)
        .Field("_mop", &MopTutorial::_mop)
        .Field("_water", &MopTutorial::_water)
        .Field("_waterCleanTrigger", &MopTutorial::_waterCleanTrigger);
}

void MopTutorial::Start() {
    TutorialBase::Start();
    SetMopWaiting(true);
}

void MopTutorial::SetMopWaiting(bool waiting) {
    if (!_mop) return;
    _mop->SetAllowsTake(!waiting);
    // With its collider off the mop's body would fall through the floor, so it waits frozen.
    engine::Rigidbody* body = _mop->Rigidbody();
    if (!body) return;
    if (waiting && !body->isKinematic()) {
        body->SetIsKinematic(true);
        // Notes that the freeze was made here, so a mop whose body was kinematic already is not
        // made dynamic on release.
        _mopFrozen = true;
    } else if (!waiting && _mopFrozen) {
        body->SetIsKinematic(false);
        _mopFrozen = false;
    }
}

void MopTutorial::OnStartTutorial() {
    ShowJoystickTutorial(_playerCharacter.get(), [this] { TakeMop(); });
}

void MopTutorial::TakeMop() {
    if (!_mop) return;
    SetMopWaiting(false);
    // The callback shares ownership of the handle, which therefore outlives this method and lets
    // it remove the very arrow made here.
    auto arrow = std::make_shared<engine::Ref<HintArrow>>(
        CreateHintArrow(_mop->transform()->position() + kMopArrowOffset));
    ShowTakeObject(_mop.get(), [this, arrow] {
        RemoveHintArrow(*arrow);
        SetAllowsDropObject(false);
        WaitAndInvoke([this] { WipeWater(); }, -1.0f);
    });
}

void MopTutorial::WipeWater() {
    ShowMessage(WipeWaterMessage, -1.0f);
    auto arrow =
        std::make_shared<engine::Ref<HintArrow>>(_water ? CreateHintArrow(_water->position()) : nullptr);
    if (!_waterCleanTrigger) return;
    // Progress 0.05 returns false and leaves the arrow up; 0.1 is not below the threshold, so it
    // clears the hints and returns true.
    ListenUntil(_waterCleanTrigger->ProgressChanged, [this, arrow](float progress) {
        if (progress < WipedProgress) return false;
        RemoveHintArrow(*arrow);
        HideJoystickTutorial();
        return true;
    });
}
