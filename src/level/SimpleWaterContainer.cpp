/*
 * Pours water from a container tilted past its spill angle. Update adds up the time since the
 * start or the last take, and once that exceeds _delay it compares the tilt with the limit and
 * starts Spill. The coroutine handle is also the state: while it runs no second spill can begin.
 * Afterwards the component either disables itself or becomes ready to pour again.
 */
#include "level/SimpleWaterContainer.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/Vector.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/MeshTraits.h"
#include "platform/routines/Coroutines.h"

HOUSEDAYS_COMPONENT(SimpleWaterContainer);

namespace {
// A rotation stored in floats reads its tilt a few millionths of a degree off: a vase set at exactly
// its spill angle must not spill.
constexpr float kTiltTolerance = 0.001f;
}  // namespace

void SimpleWaterContainer::Describe(engine::json::Members<SimpleWaterContainer>& m) {
    m.Field("_water", &SimpleWaterContainer::_water)
        .Field("_meshFilter", &SimpleWaterContainer::_meshFilter)
        .Field("_emptyMesh", &SimpleWaterContainer::_emptyMesh)
        .Field("_spillTime", &SimpleWaterContainer::_spillTime)
        .Field("_spillAngle", &SimpleWaterContainer::_spillAngle)
        .Field("_spillOnce", &SimpleWaterContainer::_spillOnce)
        .Field("_delay", &SimpleWaterContainer::_delay);
}

void SimpleWaterContainer::Awake() {
    _propsPortableObject = GetComponent<PropsPortableObject>();
    // Each take restarts the clock, so tilting while being picked up spills nothing until _delay
    // has passed.
    if (PropsPortableObject* prop = _propsPortableObject.get())
        _taken = prop->Taken.Subscribe([this](PortableObjectReciever*) { _lifetime = 0; });
}

void SimpleWaterContainer::OnDestroy() {
    _taken.Reset();
}

bool SimpleWaterContainer::IsPouring() const {
    // Reads the effect object, not the coroutine, so a container without an effect reports false
    // even during a spill.
    const PaintVfx* water = _water.get();
    return water && water->gameObject()->activeSelf();
}

void SimpleWaterContainer::Update() {
    _lifetime += engine::Time::deltaTime();
    if (_lifetime <= _delay || _onDroppedCoroutine.IsRunning()) return;
    // The angle is 0 upright, 90 lying on a side and 180 upside down, whichever way it leans. With
    // a spill angle of 60, a tilt of 60.0005 stays dry and 60.01 spills.
    float tilt = engine::Vector3::Angle(transform()->up(), engine::Vector3::up());
    if (tilt > _spillAngle + kTiltTolerance)
        _onDroppedCoroutine = engine::StartCoroutine(this, Spill(engine::Ref<SimpleWaterContainer>(this)));
}

engine::Routine SimpleWaterContainer::Spill(engine::Ref<SimpleWaterContainer> self) {
    self->SpilledFirstTime();
    self->SetWater(true);
    engine::MeshFilter* filter = self->_meshFilter.get();
    // Swapped only for a container that spills once, as nothing here puts the full mesh back.
    if (self->_spillOnce && filter && self->_emptyMesh) filter->SetSharedMesh(self->_emptyMesh);
    co_yield engine::WaitForSeconds(self->_spillTime);
    // The container may be destroyed during the wait, so the reference is tested before it is used
    // again.
    if (!self) co_return;
    self->SetWater(false);
    if (self->_spillOnce) {
        // Disabling stops Update, and with it the tilt test.
        self->SetEnabled(false);
    } else {
        // Clearing the handle lets the next Update start another spill if the container is still
        // tilted.
        self->_onDroppedCoroutine = {};
    }
}

void SimpleWaterContainer::SetWater(bool on) {
    if (PaintVfx* water = _water.get()) water->gameObject()->SetActive(on);
}
