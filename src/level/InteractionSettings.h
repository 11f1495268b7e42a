#pragma once
// How one carryable object is taken: where its take button sits over it on screen, how long a touch
// must hold to take it, how long a dropped object refuses to be offered again, and whether it is
// taken without a touch.
#include "platform/Vector.h"
#include "platform/json/MathTraits.h"
#include "platform/json/Members.h"

class InteractionSettings {
public:
    // Screen offset of the take button from the object's screen point; only x and y are used.
    engine::Vector2 UIHintOffset() const { return {_UIHintOffset.x, _UIHintOffset.y}; }
    float TakeObjectTime() const { return _takeObjectTime; }
    float DelayBetweenInteractions() const { return _delayBetweenInteractions; }
    bool IsAutoTake() const { return _autoTake; }
    // An object taken by itself also waits a second after a drop, so it is not picked straight up again.
    void SetIsAutoTake(bool isAutoTake) {
        _autoTake = isAutoTake;
        _delayBetweenInteractions = isAutoTake ? 1.0f : 0.0f;
    }

    static void Describe(engine::json::Members<InteractionSettings>& m) {
        m.Field("_UIHintOffset", &InteractionSettings::_UIHintOffset)
            .Field("_takeObjectTime", &InteractionSettings::_takeObjectTime)
            .Field("_delayBetweenInteractions", &InteractionSettings::_delayBetweenInteractions)
            .Field("_autoTake", &InteractionSettings::_autoTake);
    }

private:
    engine::Vector3 _UIHintOffset{0, 100, 0};
    float _takeObjectTime = 0.5f;
    float _delayBetweenInteractions = 0;
    bool _autoTake = false;
};
