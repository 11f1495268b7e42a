/*
 * Drives a scene's button: it shows and hides it, bounces it while idle, and tells listeners and
 * waiting routines about a tap. Show and Hide share one visibility flag and ignore a call that
 * would not change it. Each first drops the kept tweens, so neither the bounce nor an unfinished
 * hide carries over into the new state. A tap goes from the AnimatedButton to OnButtonClick, which
 * sets the flag that WaitForClick polls and then raises Click. Awake makes that connection, so no
 * tap arrives before it.
 */
#include "home/ScenarioSimpleButton.h"

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/AnimatedButton.h"

HOUSEDAYS_COMPONENT(ScenarioSimpleButton);

namespace {
// The idle bounce: a pause, then two quick swells.
constexpr float kBouncePause = 2.0f;
constexpr float kBounceScale = 1.1f;
constexpr float kBounceGrow = 0.15f;
constexpr float kBounceSettle = 0.3f;
constexpr float kShowFade = 0.2f;
constexpr float kShowOvershoot = 1.15f;
constexpr float kShowStep = 0.2f;
constexpr float kHideFade = 0.15f;
constexpr float kHideShrink = 0.3f;
}  // namespace

void ScenarioSimpleButton::Describe(engine::json::Members<ScenarioSimpleButton>& m) {
    m.Field("_button", &ScenarioSimpleButton::_button)
        .Field("_canvasGroup", &ScenarioSimpleButton::_canvasGroup)
        .Field("_icon", &ScenarioSimpleButton::_icon);
}

std::vector<std::string> ScenarioSimpleButton::RequiredReferences() {
    // The _button field is left out because Awake looks for an AnimatedButton on the same object
    // when none is set.
    return {"_canvasGroup", "_icon"};
}

void ScenarioSimpleButton::Awake() {
    if (!_button) _button = GetComponent<AnimatedButton>();
    if (_button) _buttonClick = _button->onClick.Subscribe([this] { OnButtonClick(); });
}

void ScenarioSimpleButton::OnDestroy() {
    _buttonClick.Reset();
    KillTweens();
}

void ScenarioSimpleButton::OnButtonClick() {
    // Set before the event, so a waiting routine finds the tap at its next check whatever the
    // listeners of Click do.
    _clicked = true;
    Click.Raise(this);
}

void ScenarioSimpleButton::SetVisible(bool visible) {
    if (visible) {
        Show(false);
    } else {
        Hide(false);
    }
}

engine::SpritePtr ScenarioSimpleButton::Icon() const {
    return _icon ? _icon->sprite() : nullptr;
}

void ScenarioSimpleButton::SetIcon(engine::SpritePtr sprite) {
    if (!_icon) return;
    // Without a sprite the icon's object is switched off. The test has to come before the sprite
    // is moved away in the next statement.
    _icon->gameObject()->SetActive(sprite != nullptr);
    _icon->SetSprite(std::move(sprite));
}

engine::Color ScenarioSimpleButton::IconColor() const {
    return _icon ? _icon->color() : engine::Color::white();
}

void ScenarioSimpleButton::SetIconColor(engine::Color color) {
    if (_icon) _icon->SetColor(color);
}

void ScenarioSimpleButton::Show(bool animate) {
    if (_visible) return;
    _visible = true;
    if (_button) _button->gameObject()->SetActive(true);
    KillTweens();

    engine::Transform* own = transform();
    // One round lasts 2.9 s: the pause of 2 s, then two swells of 0.15 s up and 0.3 s down. The
    // pause comes first for a reason: the pop-in below scales the same transform for 0.4 s and is
    // over before the first swell. Keep kBouncePause longer than that.
    _bounceTween = engine::Tweens::NewSequence();
    _bounceTween.AppendInterval(kBouncePause)
        .Append(engine::DOScale(own, kBounceScale, kBounceGrow))
        .Append(engine::DOScale(own, 1.0f, kBounceSettle).SetEase(engine::Ease::OutQuad))
        .Append(engine::DOScale(own, kBounceScale, kBounceGrow))
        .Append(engine::DOScale(own, 1.0f, kBounceSettle).SetEase(engine::Ease::OutQuad));
    _bounceTween.SetLoops(-1).SetTarget(this);

    if (!animate) {
        // An animated hide leaves both alpha and scale at 0, so a show without animation has to
        // set them itself.
        if (_canvasGroup) _canvasGroup->SetAlpha(1);
        own->SetLocalScale(engine::Vector3::one());
        return;
    }
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        engine::DOFade(_canvasGroup.get(), 1.0f, kShowFade);
    }
    own->SetLocalScale(engine::Vector3::zero());
    auto popIn = engine::Tweens::NewSequence();
    popIn.Append(engine::DOScale(own, kShowOvershoot, kShowStep).SetEase(engine::Ease::OutExpo))
        .Append(engine::DOScale(own, 1.0f, kShowStep).SetEase(engine::Ease::OutBack));
    popIn.SetTarget(this);
}

void ScenarioSimpleButton::Hide(bool animate) {
    if (!_visible) return;
    _visible = false;
    KillTweens();
    if (!animate) {
        // Only the object is switched off here; alpha and scale keep their values until the next
        // show sets them.
        if (_button) _button->gameObject()->SetActive(false);
        return;
    }
    if (_canvasGroup)
        _hideTween1 = engine::DOFade(_canvasGroup.get(), 0.0f, kHideFade).SetEase(engine::Ease::OutCubic);
    engine::Ref<AnimatedButton> button = _button;
    // The fade takes 0.15 s and the shrink 0.3 s, so the button is switched off by the longer of
    // the two. The callback holds a Ref to the button and not this, and does nothing if the button
    // is gone by then.
    _hideTween2 =
        engine::DOScale(transform(), 0.0f, kHideShrink).SetEase(engine::Ease::OutCubic).OnComplete([button] {
            if (button) button->gameObject()->SetActive(false);
        });
}

// Killed without completing: a hide cut short must not switch the button off after all.
void ScenarioSimpleButton::KillTweens() {
    _bounceTween.Kill();
    _bounceTween = {};
    _hideTween1.Kill();
    _hideTween1 = {};
    _hideTween2.Kill();
    _hideTween2 = {};
}

engine::Routine ScenarioSimpleButton::WaitForClick() {
    // Passes a Ref on, because the routine may still be waiting when the button is destroyed.
    return WaitForClick(engine::Ref<ScenarioSimpleButton>(this));
}

engine::Routine ScenarioSimpleButton::WaitForClick(engine::Ref<ScenarioSimpleButton> button) {
    if (!button) co_return;
    // Forgets earlier taps, so only one made after the wait began ends it. The loop looks again
    // each time the routine is resumed and also ends when the button is destroyed, so a caller
    // cannot take the end of the wait as proof of a tap.
    button->_clicked = false;
    while (button && !button->_clicked) co_yield nullptr;
}
