/*
 * Keeps one cell's burning state in step with its listeners, flame and collider, and spreads the
 * fire on a timer. Changes go through UpdateState, and Start calls it once to apply the authored
 * state.
 */
#include "level/Fire.h"

#include "foundation/Helpers.h"
#include "level/Vfx.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(Fire);

void Fire::Describe(engine::json::Members<Fire>& m) {
    m.Inherit<BaseNeighbour<Fire>>()
        .Field("_vfx", &Fire::_vfx)
        .Field("_active", &Fire::_active)
        .Field("_time", &Fire::_time)
        .Field("_collider", &Fire::_collider);
}

void Fire::SetActive(bool value) {
    if (_active == value) return;
    _active = value;
    UpdateState();
}

void Fire::Extinguish() {
    if (!_active) return;
    _active = false;
    UpdateState();
}

void Fire::UpdateState() {
    engine::Ref<Fire> self(this);
    StateChanged.Raise(this, _active);
    // A listener may have destroyed the cell.
    if (!self) return;
    Vfx* vfx = _vfx.get();
    if (_active) {
        if (vfx) vfx->Play();
    } else if (vfx) {
        vfx->Stop();
    }
    if (engine::Collider* collider = _collider.get()) collider->SetEnabled(_active);
}

void Fire::Start() {
    UpdateState();
}

void Fire::Update() {
    if (!_active) return;
    _lifetime += engine::Time::deltaTime();
    // The test is strict and the reset drops any excess: with `_time` at 3 and frames of 0.5 s,
    // the spread comes at 3.5 s.
    if (_lifetime > _time) {
        _lifetime = 0;
        AxpandFire();
    }
}

void Fire::AxpandFire() {
    std::vector<Fire*> unlit;
    for (const engine::Ref<Fire>& neighbour : _neighbours) {
        if (Fire* cell = neighbour.get(); cell && !cell->_active) unlit.push_back(cell);
    }
    // With no unlit neighbour the timer has still restarted, so the next attempt waits a full
    // period.
    if (unlit.empty()) return;
    // The neighbour is lit after the loop has ended, so its listeners do not run while
    // `_neighbours` is being walked.
    Helpers::GetRandom(unlit)->SetActive(true);
}
