#pragma once
// A container the hero carries (the bucket): it pours while held and goes on pouring for a while
// after it is put down, or after it leaves a water cooler. Spills are not tracked one against
// another: each runs its own time, and one that ends sets the water to match whether the container
// is held now, even while a later spill still runs.
#include <vector>

#include "level/BaseWaterContainer.h"
#include "level/HandHeldObject.h"
#include "level/PaintVfx.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"

class WaterContainer : public BaseWaterContainer {
public:
    WaterContainer() = default;
    // A copy (from a template) has the authored fields and is neither held nor spilling.
    WaterContainer(const WaterContainer& other)
        : BaseWaterContainer(other),
          _handHeldObject(other._handHeldObject),
          _water(other._water),
          _spillTime(other._spillTime) {}

    // Set in the scene: the hand pose whose take and drop drive the container, the water stream
    // (its object is switched on and off) and how long a spill pours, in seconds of game time.
    engine::Ref<HandHeldObject> _handHeldObject;
    engine::Ref<PaintVfx> _water;
    float _spillTime = 2;

    bool IsTaken() const { return _isTaken; }
    // Whether the stream's object is on.
    bool IsPouring() const;

    // Both start a spill; entry points for scene wiring (the cooler calls the first).
    void StartOnDroppedCoroutine();
    void Disconnected();

    void OnTaken();
    void OnDropped();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<WaterContainer>& m);
    static std::vector<std::string> RequiredReferences() { return {"_handHeldObject", "_water"}; }

private:
    void SetWater(bool on);
    static engine::Routine Spill(engine::Ref<WaterContainer> self, float seconds);

    bool _isTaken = false;
    engine::Subscription _taken;
    engine::Subscription _dropped;
};
