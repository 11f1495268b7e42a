#include "level/MopTutorial.h"

#include "platform/GameObject.h"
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

std::vector<std::string> MopTutorial::RequiredReferences() {
    return {"_playerCharacter", "_mop", "_water", "_waterCleanTrigger"};
}

void MopTutorial::Start() {
    TutorialBase::Start();
    // The mop waits for its own step.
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
        _mopFrozen = true;
    } else if (!waiting && _mopFrozen) {
        body->SetIsKinematic(false);
        _mopFrozen = false;
    }
}

void MopTutorial::OnStartTutorial() {
    engine::Ref<MopTutorial> self = this;
    ShowJoystickTutorial(_playerCharacter.get(), [self] {
        if (self) self->TakeMop();
    });
}

void MopTutorial::TakeMop() {
    if (!_mop) return;
    SetMopWaiting(false);
    _arrow = CreateHintArrow(_mop->transform()->position() + kMopArrowOffset);
    engine::Ref<MopTutorial> self = this;
    ShowTakeObject(_mop.get(), [self] {
        if (!self) return;
        self->RemoveArrow();
        self->SetAllowsDropObject(false);
        self->WaitAndInvoke(
            [self] {
                if (self) self->WipeWater();
            },
            -1.0f);
    });
}

void MopTutorial::WipeWater() {
    ShowMessage(WipeWaterMessage, -1.0f);
    if (_water) _arrow = CreateHintArrow(_water->position());
    if (!_waterCleanTrigger) return;
    _progressChanged = _waterCleanTrigger->ProgressChanged.Subscribe(
        [this](float progress) { OnProgressChanged(progress); });
}

void MopTutorial::OnProgressChanged(float progress) {
    if (progress < WipedProgress) return;
    _progressChanged.Reset();
    RemoveArrow();
    HideJoystickTutorial();
}

void MopTutorial::RemoveArrow() {
    if (_arrow) _arrow->Destroy();
    _arrow = nullptr;
}
