/*
 * Runs a looping coroutine that parks the flare at the left of its parent button, starts a move
 * and a bounce, and waits for the next round. The coroutine handle and the tweens, which carry
 * this component as their id, are stopped together by AbortEffect. A separate running flag
 * outlives a disable, and it decides whether enabling takes the effect up again.
 */
#include "ui/ButtonEffect.h"

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

using namespace engine;

HOUSEDAYS_COMPONENT(ButtonEffect);

void ButtonEffect::Describe(json::Members<ButtonEffect>& m) {
    m.Field("_time", &ButtonEffect::_time)
        .Field("_delay", &ButtonEffect::_delay)
        .Field("_startDelaydelay", &ButtonEffect::_startDelaydelay)
        .Field("_startEnable", &ButtonEffect::_startEnable);
}

void ButtonEffect::CheckPlacement(const ButtonEffect& effect, ContentCheckReport& report) {
    Transform* button = effect.transform()->parent();
    if (!button || !button->gameObject()->GetComponent<Selectable>())
        report.Error("", "the effect belongs on a flare whose parent is the button it sweeps");
}

void ButtonEffect::OnEnable() {
    // A running effect resumes with no pre-delay. One that was stopped, or never started, begins
    // afresh with the start delay if _startEnable is set.
    if (_running) {
        _routine = StartCoroutine(this, Effect(this, 0));
    } else if (_startEnable) {
        StartEffect(-1);
    }
}

void ButtonEffect::OnDisable() {
    // Aborting rather than stopping keeps _running set, which OnEnable relies on to resume.
    AbortEffect();
}

void ButtonEffect::StartEffect(float preDelay) {
    if (preDelay < 0) preDelay = _startDelaydelay;
    AbortEffect();
    if (isActiveAndEnabled()) _routine = StartCoroutine(this, Effect(this, preDelay));
    // Set even when the node is inactive: no coroutine starts then, but OnEnable will begin the
    // effect later.
    _running = true;
}

void ButtonEffect::ResumeEffect(float preDelay) {
    if (isActiveAndEnabled()) _routine = StartCoroutine(this, Effect(this, preDelay));
}

void ButtonEffect::AbortEffect() {
    StopCoroutine(_routine);
    _routine = RoutineHandle();
    // Stopping the coroutine only prevents further rounds; the move and bounce already under way
    // must be killed too, or they would overwrite the reset that follows.
    Tweens::Kill(this);
    ResetEffect();
}

void ButtonEffect::StopEffect() {
    AbortEffect();
    _running = false;
}

void ButtonEffect::ResetEffect() {
    auto* flare = dynamic_cast<RectTransform*>(transform());
    auto* button = flare ? dynamic_cast<RectTransform*>(flare->parent()) : nullptr;
    if (!button) return;
    button->SetLocalScale(Vector3::one());
    Vector3 at = flare->localPosition();
    // With both pivots at 0.5, a button 200 wide and a flare 40 wide, the flare is parked at -100
    // - 20 = -120, just outside the left edge. Sweep ends at the mirrored point, 100 + 20 = 120.
    at.x = button->rect().xMin() - flare->pivot().x * flare->rect().width;
    flare->SetLocalPosition(at);
}

void ButtonEffect::Sweep() {
    auto* flare = dynamic_cast<RectTransform*>(transform());
    auto* button = flare ? dynamic_cast<RectTransform*>(flare->parent()) : nullptr;
    if (!button) return;
    Vector3 end = flare->localPosition();
    end.x = button->rect().xMax() + flare->pivot().x * flare->rect().width;
    DOLocalMove(flare, end, _time).SetId(this);
    DOBounceCustom(button, 1.0f, 1.2f, _time).SetId(this);
}

Routine ButtonEffect::Effect(Ref<ButtonEffect> self, float preDelay) {
    if (preDelay > 0) co_yield WaitForSeconds(preDelay);
    // The Ref is tested on each round, so the loop ends once the component is gone.
    while (self) {
        self->ResetEffect();
        self->Sweep();
        // The wait covers the sweep and the rest: with the defaults, 0.5 + 2.0 = 2.5 seconds from
        // one sweep's start to the next.
        co_yield WaitForSecondsRealtime(self->_time + self->_delay);
    }
}

Sequence ButtonEffect::DOBounceCustom(Transform* node, float minScale, float maxScale, float duration) {
    Sequence bounce = Tweens::NewSequence();
    bounce.Append(DOScale(node, maxScale, duration * 0.5f).SetEase(Ease::InQuad));
    bounce.Append(DOScale(node, minScale, duration * 0.5f).SetEase(Ease::OutBack));
    return bounce;
}
