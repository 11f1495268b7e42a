/*
 * Animates a shop item's shine with two coroutines that run side by side between OnEnable and
 * OnDisable: one turns the rays, the other moves the glow from one random scale to the next. Both
 * hold the component through a Ref and test it again after a yield, because the object or its
 * images may be gone by the next frame. Speed and scale limits are read inside the loops, so a
 * changed value takes effect without a restart.
 */
#include "ui/StoreScreenItemShine.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

using namespace engine;

HOUSEDAYS_COMPONENT(StoreScreenItemShine);

void StoreScreenItemShine::Describe(json::Members<StoreScreenItemShine>& m) {
    m.Field("_rays", &StoreScreenItemShine::_rays)
        .Field("_bodyBackground", &StoreScreenItemShine::_bodyBackground)
        .Field("_bodyForeground", &StoreScreenItemShine::_bodyForeground)
        .Field("_bodyMinScale", &StoreScreenItemShine::_bodyMinScale)
        .Field("_bodyMaxScale", &StoreScreenItemShine::_bodyMaxScale)
        .Field("_raysRotationSpeed", &StoreScreenItemShine::_raysRotationSpeed)
        .Field("_raysOnTop", &StoreScreenItemShine::_raysOnTop);
}

std::vector<std::string> StoreScreenItemShine::RequiredReferences() {
    return {"_rays", "_bodyBackground"};
}

void StoreScreenItemShine::OnEnable() {
    _raysRoutine = StartCoroutine(this, TurnRays(this));
    _bodyRoutine = StartCoroutine(this, PulseBody(this));
    // The flag is read on enable; a change made later shows after the next enable.
    if (_raysOnTop) {
        MoveRaysOnTop();
    } else {
        MoveRaysOnBack();
    }
}

void StoreScreenItemShine::OnDisable() {
    StopCoroutine(_raysRoutine);
    StopCoroutine(_bodyRoutine);
}

void StoreScreenItemShine::MoveRaysOnTop() {
    if (_rays) _rays->transform()->SetAsLastSibling();
}

void StoreScreenItemShine::MoveRaysOnBack() {
    if (_rays) _rays->transform()->SetAsFirstSibling();
}

Routine StoreScreenItemShine::TurnRays(Ref<StoreScreenItemShine> self) {
    while (self) {
        co_yield NextFrame;
        // With the component gone, `continue` reaches the loop test and ends the routine; with
        // just the rays missing, it waits another frame.
        if (!self || !self->_rays) continue;
        // Frame time makes the speed a per-second value: 30 over a 0.02 s frame adds 0.6.
        self->_rays->transform()->Rotate(Vector3(0, 0, self->_raysRotationSpeed * Time::unscaledDeltaTime()));
    }
}

Routine StoreScreenItemShine::PulseBody(Ref<StoreScreenItemShine> self) {
    while (self) {
        // The yield before `continue` matters: without it this loop would spin forever inside one
        // frame.
        if (!self->_bodyBackground) {
            co_yield NextFrame;
            continue;
        }
        // Starting from the current scale joins each pulse to the one before, also after a
        // re-enable.
        float start = self->_bodyBackground->transform()->localScale().x;
        float target = Random::Range(self->_bodyMinScale, self->_bodyMaxScale);
        float duration = Random::Range(0.1f, 0.3f);
        float elapsed = 0;
        while (elapsed < duration) {
            co_yield NextFrame;
            if (!self || !self->_bodyBackground) co_return;
            elapsed += Time::unscaledDeltaTime();
            // The last step takes the target itself, since elapsed tends to overshoot: 0.21 of 0.2
            // s would give the unclamped lerp a factor of 1.05 and pass the target.
            float scale =
                elapsed >= duration ? target : Mathf::LerpUnclamped(start, target, elapsed / duration);
            self->_bodyBackground->transform()->SetLocalScale(Vector3::one() * scale);
        }
    }
}
