/*
 * Adds a press animation to the engine's button. Press and release first run the base button's
 * handling and then start a scale tween towards the pressed or the normal size. The tweens carry
 * the button as their id, which is how the destroy step finds and stops them.
 */
#include "ui/AnimatedButton.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/tween/TweenShortcuts.h"

HOUSEDAYS_COMPONENT(AnimatedButton);

void AnimatedButton::ScaleTo(engine::Vector3 scale) {
    // The node is chosen anew for each tween, so a changed _transformToScale counts from the next
    // press or release.
    engine::Transform* target = _transformToScale ? _transformToScale.get() : transform();
    engine::DOScale(target, scale, selectScaleDuration).SetUpdate(true).SetId(this);
}

void AnimatedButton::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    ScaleTo(selectScale);
    onPointerDown.Raise();
}

void AnimatedButton::OnPointerUp(engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    ScaleTo(engine::Vector3::one());
}

void AnimatedButton::OnDestroy() {
    Button::OnDestroy();
    // A tween still running here would go on scaling a node that may be going away with the
    // button.
    engine::Tweens::Kill(this);
}

void AnimatedButton::Describe(engine::json::Members<AnimatedButton>& m) {
    m.Inherit<engine::Button>()
        .Field("selectScaleDuration", &AnimatedButton::selectScaleDuration)
        .Field("selectScale", &AnimatedButton::selectScale)
        .Field("_transformToScale", &AnimatedButton::_transformToScale);
}
