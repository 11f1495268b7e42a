#include "ui/AnimatedButton.h"

#include "platform/tween/TweenShortcuts.h"

void AnimatedButton::ScaleTo(engine::Vector3 scale) {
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
    engine::Tweens::Kill(this);
}
