#pragma once
// An attention effect on a button: a flare (this component's node, a child of the button) sweeps
// across the button while the button bounces, then rests, again and again. The first sweep waits its
// pre-delay in game time; the rhythm after that runs on real time. A disable resets the button and
// parks the flare left of it; a running effect picks up again at once when enabled.
#include "platform/Component.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/Members.h"
#include "platform/routines/Coroutines.h"
#include "platform/tween/Tween.h"

class ButtonEffect : public engine::Behaviour {
public:
    // Set in the scene.
    float _time = 0.5f;
    float _delay = 2.0f;
    float _startDelaydelay = 1.0f;
    bool _startEnable = true;

    // A negative pre-delay waits _startDelaydelay.
    void StartEffect(float preDelay);
    void StopEffect();
    void ResumeEffect(float preDelay);
    void AbortEffect();
    void ResetEffect();
    // Whether the bounce is started and not stopped.
    bool IsRunning() const { return _running; }

    // Scales the node to maxScale (ease in-quad) and back to minScale (ease out-back), half the
    // duration each.
    static engine::Sequence DOBounceCustom(engine::Transform* node, float minScale, float maxScale,
                                           float duration);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<ButtonEffect>& m);
    // The effect sits on the flare, a child of the button it sweeps and bounces.
    static void CheckPlacement(const ButtonEffect& effect, engine::ContentCheckReport& report);

private:
    static engine::Routine Effect(engine::Ref<ButtonEffect> self, float preDelay);
    void Sweep();

    engine::RoutineHandle _routine;
    bool _running = false;
};
