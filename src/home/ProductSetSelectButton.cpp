/*
 * Floats a button over a fixed world point and hands its house part set to a callback on a tap.
 * Initialize comes first and leaves the button hidden; Show and Hide then switch it with a scale
 * animation. Both go by _isActive, which changes at the call and not when the animation ends.
 * Update places the button again each frame, so it stays over its point when the camera moves.
 */
#include "home/ProductSetSelectButton.h"

#include <utility>

#include "foundation/Helpers.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

HOUSEDAYS_COMPONENT(ProductSetSelectButton);

void ProductSetSelectButton::Describe(engine::json::Members<ProductSetSelectButton>& m) {
    m.Field("_button", &ProductSetSelectButton::_button);
}

std::vector<std::string> ProductSetSelectButton::RequiredReferences() {
    return {"_button"};
}

void ProductSetSelectButton::Initialize(HousePartSetType type, RoomType /*roomType*/,
                                        engine::Vector3 worldPosition, Callback callback) {
    _type = type;
    _worldPosition = worldPosition;
    _isAnyNewProductOfSetWasPurchase = false;
    // A pooled button may come back shown or mid-animation.
    KillTweens();
    _isActive = false;
    gameObject()->SetActive(false);
    // Replaces the tap of the button's last use; listeners of the button's own (its click sound) stay.
    _click.Reset();
    if (_button) {
        _click = _button->onClick.Subscribe([this, callback = std::move(callback)] {
            if (callback) callback(_type);
        });
    }
    transform()->SetLocalScale(engine::Vector3::zero());
    Place();
}

void ProductSetSelectButton::Show() {
    if (_isActive) return;
    _isActive = true;
    gameObject()->SetActive(true);
    // Also drops a hide that is still shrinking, whose last callback would otherwise switch the
    // object off under a button that is shown again.
    KillTweens();
    // From 0 the scale reaches 1.15 after 0.25 s, dips to 0.9 at 0.45 s and settles at 1 at 0.55
    // s.
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(transform(), 1.15f, 0.25f).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOScale(transform(), 0.9f, 0.2f).SetEase(engine::Ease::InOutQuad))
        .Append(engine::DOScale(transform(), 1.0f, 0.1f).SetEase(engine::Ease::InOutQuad))
        .SetTarget(this);
}

void ProductSetSelectButton::Hide() {
    if (!_isActive) return;
    _isActive = false;
    KillTweens();
    engine::Ref<ProductSetSelectButton> self(this);
    // The object stays on for the 0.35 s of the animation and is switched off by the callback at
    // its end.
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(transform(), 1.15f, 0.1f).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOScale(transform(), 0.0f, 0.25f).SetEase(engine::Ease::InQuad))
        .AppendCallback([self] {
            if (self) self->gameObject()->SetActive(false);
        })
        .SetTarget(this);
}

void ProductSetSelectButton::Update() {
    Place();
}

void ProductSetSelectButton::OnDisable() {
    KillTweens();
}

void ProductSetSelectButton::Place() {
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    engine::Vector2 local;
    if (!Helpers::WorldToScreenPoint(_worldPosition, parent, local)) return;
    transform()->SetLocalPosition({local.x, local.y, 0});
}

void ProductSetSelectButton::KillTweens() {
    // Reaches the sequences that Show and Hide tagged with SetTarget(this). The class has more
    // than one base, so the cast names the Object part as the one whose address makes the id.
    engine::Tweens::Kill(engine::TweenId(static_cast<const engine::Object*>(this)));
}
