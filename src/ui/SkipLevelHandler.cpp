/*
 * Shows and hides the button by moving and scaling this component's own transform. Hidden means a
 * scale of zero, which is separate from whether the object is active. ShowButton and HideButton
 * both kill the running tweens first, so the latest call wins and two animations never pull at the
 * same scale.
 */
#include "ui/SkipLevelHandler.h"

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

using engine::Ease;
using engine::Sequence;
using engine::Tweens;
using engine::Vector3;

HOUSEDAYS_COMPONENT(SkipLevelHandler);

void SkipLevelHandler::Describe(engine::json::Members<SkipLevelHandler>& m) {
    m.Field("_canvas", &SkipLevelHandler::_canvas);
}

std::vector<std::string> SkipLevelHandler::RequiredReferences() {
    return {"_canvas"};
}

void SkipLevelHandler::Start() {
    // Without a canvas, or one with no RectTransform, the default width of 1080 stays.
    if (auto* rect = _canvas ? dynamic_cast<engine::RectTransform*>(_canvas->transform()) : nullptr)
        _screenWith = rect->rect().width;
}

void SkipLevelHandler::OnDisable() {
    // Stops a half-done animation from moving the button on while it is disabled.
    Tweens::Kill(this);
}

void SkipLevelHandler::ShowButton(bool animated) {
    Tweens::Kill(this);
    engine::Transform* button = transform();
    if (!animated) {
        button->SetLocalPosition(Vector3::zero());
        button->SetLocalScale(Vector3::one());
        return;
    }
    // At a width of 1080 the slide starts 324 to the right of its resting place.
    button->SetLocalPosition({0.3f * _screenWith, 0, 0});
    button->SetLocalScale(Vector3::zero());
    // Slide and squash are two sequences so that they run side by side: the slide takes 0.25 s,
    // the squash 0.2 + 0.18 + 0.08 = 0.46 s.
    Sequence slide = Tweens::NewSequence();
    slide.Append(engine::DOLocalMove(button, Vector3::zero(), 0.25f).SetEase(Ease::OutQuad)).SetTarget(this);
    Sequence squash = Tweens::NewSequence();
    squash.Append(engine::DOScale(button, Vector3(1.18f, 0.95f, 1), 0.2f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(button, Vector3(0.93f, 1.12f, 1), 0.18f).SetEase(Ease::InOutQuad))
        .Append(engine::DOScale(button, 1.0f, 0.08f).SetEase(Ease::InOutQuad));
    squash.SetTarget(this);
}

void SkipLevelHandler::HideButton(bool animated) {
    Tweens::Kill(this);
    engine::Transform* button = transform();
    if (!animated) {
        button->SetLocalScale(Vector3::zero());
        return;
    }
    Sequence hide = Tweens::NewSequence();
    // Swells from the current scale, not from 1, so hiding a half-shown button does not make it
    // jump.
    hide.Append(engine::DOScale(button, button->localScale() * 1.15f, 0.1f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(button, 0.0f, 0.25f).SetEase(Ease::InQuad));
    hide.SetTarget(this);
}

void SkipLevelHandler::SetActive(bool active) {
    // Also runs when switching on: the object becomes active with its button at scale zero, and
    // ShowButton has to bring it in.
    HideButton(false);
    gameObject()->SetActive(active);
}

void SkipLevelHandler::UpdateContent(HUDManagerServices::HUDElementType) {}
