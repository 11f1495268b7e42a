/*
 * The pose's take and drop events set `_isTaken` and switch the stream's object. A drop, or an
 * outside call to either spill entry point, turns the stream on and starts a timed coroutine that
 * settles it afterwards.
 */
#include "level/WaterContainer.h"

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/routines/Coroutines.h"

HOUSEDAYS_COMPONENT(WaterContainer);

void WaterContainer::Describe(engine::json::Members<WaterContainer>& m) {
    m.Field("_handHeldObject", &WaterContainer::_handHeldObject)
        .Field("_water", &WaterContainer::_water)
        .Field("_spillTime", &WaterContainer::_spillTime);
}

void WaterContainer::Awake() {
    if (HandHeldObject* pose = _handHeldObject.get()) {
        _taken = pose->Taken.Subscribe([this] { OnTaken(); });
        _dropped = pose->Dropped.Subscribe([this] { OnDropped(); });
    }
}

void WaterContainer::OnDestroy() {
    _taken.Reset();
    _dropped.Reset();
}

bool WaterContainer::IsPouring() const {
    const PaintVfx* water = _water.get();
    return water && water->gameObject()->activeSelf();
}

void WaterContainer::OnTaken() {
    _isTaken = true;
    SetWater(true);
}

void WaterContainer::OnDropped() {
    // Must be cleared first: the spill reads this flag when it ends, and a stale true would leave
    // the water running.
    _isTaken = false;
    StartOnDroppedCoroutine();
}

void WaterContainer::Disconnected() {
    StartOnDroppedCoroutine();
}

void WaterContainer::StartOnDroppedCoroutine() {
    SpilledFirstTime();
    SetWater(true);
    engine::StartCoroutine(this, Spill(engine::Ref<WaterContainer>(this), _spillTime));
}

engine::Routine WaterContainer::Spill(engine::Ref<WaterContainer> self, float seconds) {
    co_yield engine::WaitForSeconds(seconds);
    // The reference is tested because the container may be gone after the wait. Taken again 1 s
    // into a 2 s spill, the container keeps pouring, since the flag is read now and not at the
    // start.
    if (self) self->SetWater(self->_isTaken);
}

void WaterContainer::SetWater(bool on) {
    if (PaintVfx* water = _water.get()) water->gameObject()->SetActive(on);
}
