#pragma once
// One fire cell of a fire level. A burning cell plays its flame, has its collider on (the spray finds
// it through that) and, every `_time` seconds of its own burning, lights one of its neighbours that
// does not burn yet, picked at random. It reports its state on its first frame and at every change.
#include "level/BaseNeighbour.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/physics/Collider.h"

class Vfx;

class Fire : public BaseNeighbour<Fire> {
public:
    // Set in the scene: the cell's own flame, burning at the start, seconds between spreads, and the
    // collider that is on exactly while the cell burns.
    engine::Ref<Vfx> _vfx;
    bool _active = false;
    float _time = 3;
    engine::Ref<engine::Collider> _collider;

    // (cell, burning), raised by every UpdateState, also when nothing changed.
    engine::Event<Fire*, bool> StateChanged;

    bool Active() const { return _active; }
    void SetActive(bool value);
    // Puts the cell out when it burns.
    void Extinguish();
    // Reports the state, then shows it through the flame and the collider.
    void UpdateState();
    // Seconds burned since the last spread; kept while the cell is out.
    float Lifetime() const { return _lifetime; }

    void Start() override;
    void Update() override;

    static void Describe(engine::json::Members<Fire>& m);

private:
    void AxpandFire();

    float _lifetime = 0;
};
