/*
 * Gives the variant buttons their shared life cycle and scale animations, leaving the press and
 * the enable hooks to the derived classes. Initialize stores the cell, descriptor and placement
 * and leaves the button at zero scale, so Show has to follow before it can be seen. The animations
 * are tagged with the button itself, which lets OnDisable stop them together.
 */
#include "screens/SkinButtonBase.h"

#include "platform/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"
#include "screens/SkinElement.h"

using engine::Ease;

void SkinButtonBase::Describe(engine::json::Members<SkinButtonBase>& m) {
    m.Inherit<TypedFactoryProduct>()
        .Field("_button", &SkinButtonBase::_button)
        .Field("_canvasGroup", &SkinButtonBase::_canvasGroup);
}

std::vector<std::string> SkinButtonBase::RequiredReferences() {
    return {"_button", "_canvasGroup"};
}

void SkinButtonBase::Awake() {
    // The button is part of this one and goes with it; buttons are copied from templates, so the
    // handler holds a handle, not a subscription.
    engine::Ref<SkinButtonBase> self = this;
    if (_button)
        _button->onClick.Add([self] {
            if (self) self->ButtonWasPressed();
        });
}

void SkinButtonBase::OnEnable() {
    // The first enable can come before Initialize; the hook is skipped then, as derived classes
    // read the descriptor in it.
    if (_hasDescriptor) OnPostEnable();
}

void SkinButtonBase::OnDisable() {
    if (_hasDescriptor) OnPostDisable();
    // Also drops a Hide still in progress, along with its callback.
    engine::Tweens::Kill(this);
}

void SkinButtonBase::Initialize(SkinElement* element, PaidProductDescriptor descriptor,
                                std::string buttonPlacement) {
    skinElement = element;
    paidProductDescriptor = std::move(descriptor);
    placement = std::move(buttonPlacement);
    _hasDescriptor = true;
    transform()->SetLocalScale(engine::Vector3::zero());
}

SkinElement* SkinButtonBase::Element() const {
    return skinElement.get();
}

void SkinButtonBase::Show(bool animated) {
    if (!animated) {
        transform()->SetLocalScale(engine::Vector3::one());
        return;
    }
    // Overshoots to 1.15 and settles at 1, in 0.12 + 0.1 = 0.22 seconds.
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(transform(), 1.15f, 0.12f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(transform(), 1.0f, 0.1f).SetEase(Ease::InOutQuad))
        .SetTarget(this);
}

void SkinButtonBase::Hide(std::function<void()> callback, bool animated) {
    if (!animated) {
        transform()->SetLocalScale(engine::Vector3::zero());
        if (_canvasGroup) _canvasGroup->SetAlpha(0);
        // Called last, when scale and alpha already have their hidden values.
        if (callback) callback();
        return;
    }
    // The steps take 0.1 + 0.12 = 0.22 seconds, and the callback follows the last one.
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(transform(), 1.15f, 0.1f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(transform(), 0.0f, 0.12f).SetEase(Ease::InQuad))
        .AppendCallback(std::move(callback))
        .SetTarget(this);
    // Runs beside the sequence and lasts the same 0.22 seconds, so the fade ends with the
    // shrinking. As a separate tween it needs its own target to be stopped by OnDisable.
    if (_canvasGroup) engine::DOFade(_canvasGroup.get(), 0.0f, 0.22f).SetTarget(this);
}

void SkinButtonBase::Bounce() {
    // Swings to 1.1, then 0.9, and back to 1 in 0.55 seconds; ending at 1 leaves a shown button at
    // its normal size.
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(transform(), 1.1f, 0.15f).SetEase(Ease::InOutQuad))
        .Append(engine::DOScale(transform(), 0.9f, 0.25f).SetEase(Ease::InOutQuad))
        .Append(engine::DOScale(transform(), 1.0f, 0.15f).SetEase(Ease::InOutQuad))
        .SetTarget(this);
}
