/*
 * Animates the hint bubble's scale and fits its background to the text. Show and Hide tie their
 * sequence to this component and first kill whatever is tied to it, so a new call replaces the
 * animation in progress. Sizing runs on its own path: Awake subscribes FitToText to the text's
 * size notifier, so the bubble follows the text's rectangle and not the Show call.
 */
#include "ui/IngameHint.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"

using engine::Ease;
using engine::Vector3;

HOUSEDAYS_COMPONENT(IngameHint);

void IngameHint::Describe(engine::json::Members<IngameHint>& m) {
    m.Field("_hintText", &IngameHint::_hintText);
}

std::vector<std::string> IngameHint::RequiredReferences() {
    return {"_hintText"};
}

engine::RectTransform* IngameHint::RectTransform() {
    // The cast gives null on an object with a plain transform, and FitToText then leaves the
    // bubble alone.
    if (!_rectTransform) _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    return _rectTransform.get();
}

engine::HorizontalLayoutGroup* IngameHint::HorizontalLayoutGroup() {
    if (!_horizontalLayoutGroup) _horizontalLayoutGroup = GetComponent<engine::HorizontalLayoutGroup>();
    return _horizontalLayoutGroup.get();
}

UIElementLayoutHandler* IngameHint::ElementLayoutHandler() {
    if (!_elementLayoutHandler && _hintText) {
        _elementLayoutHandler = _hintText->GetComponent<UIElementLayoutHandler>();
    }
    return _elementLayoutHandler.get();
}

void IngameHint::Awake() {
    UIElementLayoutHandler* notifier = ElementLayoutHandler();
    if (!notifier) {
        engine::Log::Warning(name() + ": the hint text has no size notifier; the bubble keeps its size.");
        return;
    }
    engine::Ref<IngameHint> self = this;
    _textResized = notifier->OnElementDimensionsChange.Subscribe([self](engine::RectTransform* text) {
        if (self) self->FitToText(text);
    });
}

void IngameHint::Show(const std::string& text, bool animated) {
    gameObject()->SetActive(true);
    if (_hintText) _hintText->SetText(text);
    // A hide left running would reach its last step and switch the bubble off again after this
    // show.
    engine::Tweens::Kill(this);
    if (!animated) {
        transform()->SetLocalScale(Vector3::one());
        return;
    }
    engine::Sequence pop = engine::Tweens::NewSequence();
    // From a hidden bubble the scale runs 0, 1.15, 0.9, 1.0 in 0.55 s.
    pop.Append(engine::DOScale(transform(), 1.15f, 0.25f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(transform(), 0.9f, 0.2f).SetEase(Ease::InOutQuad))
        .Append(engine::DOScale(transform(), 1.0f, 0.1f).SetEase(Ease::InOutQuad));
    pop.SetTarget(this);
}

void IngameHint::Hide(bool animated) {
    engine::Tweens::Kill(this);
    if (!animated) {
        transform()->SetLocalScale(Vector3::zero());
        gameObject()->SetActive(false);
        return;
    }
    engine::Ref<IngameHint> self = this;
    engine::Sequence hide = engine::Tweens::NewSequence();
    // The swell is relative to the scale at this moment: a bubble caught at 0.8 goes to 0.92 and
    // then to 0, with no jump to full size first.
    hide.Append(engine::DOScale(transform(), transform()->localScale() * 1.15f, 0.1f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(transform(), 0.0f, 0.25f).SetEase(Ease::InQuad))
        .AppendCallback([self] {
            if (self) self->gameObject()->SetActive(false);
        });
    hide.SetTarget(this);
}

void IngameHint::FitToText(engine::RectTransform* text) {
    engine::RectTransform* bubble = RectTransform();
    if (!bubble || !text) return;
    engine::HorizontalLayoutGroup* group = HorizontalLayoutGroup();
    float padding = group ? static_cast<float>(group->padding().horizontal()) : 0.0f;
    // Padding widens only x. A text of 300 by 40 with 20 of padding gives a bubble of 320 by 40,
    // placed at (160, 20).
    engine::Vector2 size = text->rect().size() + engine::Vector2(padding, 0);
    bubble->SetSizeWithCurrentAnchors(size);
    bubble->SetLocalPosition({size.x * 0.5f, size.y * 0.5f, 0});
}
