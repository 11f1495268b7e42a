/*
 * Runs the state and animations of one take button. Initialize ties it to an id and resets it,
 * Show and Hide scale it in and out, and CustomUpdate keeps it over its world point. The show,
 * hide and bounce sequences all drive the same scale, so Show and Hide kill both stored tweens
 * before they start anything. A press goes from the button through OnTakePressed to the scene's
 * take registry, carrying the id.
 */
#include "ui/InteractionElement.h"

#include "foundation/Helpers.h"
#include "foundation/TweenPresets.h"
#include "level/JoystickServices.h"
#include "level/ObjectsInteractionsHandlerServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

using engine::Ease;
using engine::Sequence;
using engine::Tweens;
using engine::Vector3;

HOUSEDAYS_COMPONENT(InteractionElement);

void InteractionElement::Describe(engine::json::Members<InteractionElement>& m) {
    m.Field("_takeObjectButton", &InteractionElement::_takeObjectButton)
        .Field("_interactionProgressImage", &InteractionElement::_interactionProgressImage)
        .Field("_hint", &InteractionElement::_hint)
        .Field("_interactionSettings", &InteractionElement::_interactionSettings);
}

std::vector<std::string> InteractionElement::RequiredReferences() {
    // _interactionSettings is described above but not required here: it is a value and not a
    // reference, and Initialize replaces it.
    return {"_takeObjectButton", "_interactionProgressImage", "_hint"};
}

void InteractionElement::Awake() {
    if (!_takeObjectButton) return;
    engine::Ref<InteractionElement> self = this;
    _press = _takeObjectButton->onPointerDown.Subscribe([self] {
        if (self) self->OnTakePressed();
    });
}

void InteractionElement::OnDisable() {
    // Every sequence here has this component as its target, so one kill stops show, hide and
    // bounce alike. A hide cut off this way never reaches its callback.
    Tweens::Kill(this);
}

void InteractionElement::OnDestroy() {
    Tweens::Kill(this);
}

void InteractionElement::OnTakePressed() {
    // The button raises its press even while it is not interactable, so a completed take is
    // refused here: the object must not be taken twice.
    if (_isInteractionCompleted) return;
    ObjectsInteractionsHandlerServices* takes = ObjectsInteractionsHandlerServices::Instance();
    if (!takes) {
        engine::Log::Warning("A take button was pressed, but the scene has no take registry.");
        return;
    }
    takes->TakeObject(_id, false);
}

void InteractionElement::SetIsActive(bool value) {
    _isActive = value;
    gameObject()->SetActive(value);
}

void InteractionElement::SetIsInteractionCompleted(bool value) {
    _isInteractionCompleted = value;
    if (_takeObjectButton) _takeObjectButton->SetInteractable(!value);
}

void InteractionElement::SetInteractionProgress(float value) {
    _interactionProgress = value;
    if (_interactionProgressImage) _interactionProgressImage->SetFillAmount(value);
}

void InteractionElement::Initialize(int id, const InteractionSettings& interactionSettings) {
    _interactionSettings = interactionSettings;
    _id = id;
    // The button may come from the pool with the state of an earlier id, so Reset has to run for
    // each new one.
    Reset();
}

void InteractionElement::Reset() {
    SetIsActive(false);
    SetBouncing(false);
    SetIsInteractionCompleted(false);
    // Scale 0 lets the next animated Show grow the button from nothing.
    transform()->SetLocalScale(Vector3::zero());
    SetInteractionProgress(0);
    if (_hint) {
        _hint->SetActive(false);
        _hint->transform()->SetLocalScale(Vector3::zero());
    }
}

void InteractionElement::Show(bool animated) {
    SetIsActive(true);
    // Killing a running hide also drops its callback, so the button is neither switched off nor
    // reported as gone after it has been shown again.
    TweenPresets::TryKill(_elementTween);
    TweenPresets::TryKill(_elementBouncingTween);
    if (!animated) {
        transform()->SetLocalScale(Vector3::one());
        return;
    }
    engine::Ref<InteractionElement> self = this;
    Sequence show = Tweens::NewSequence();
    show.Append(engine::DOScale(transform(), 1.15f, 0.25f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(transform(), 0.9f, 0.2f).SetEase(Ease::InOutQuad))
        .Append(engine::DOScale(transform(), 1.0f, 0.1f).SetEase(Ease::InOutQuad))
        .AppendCallback([self] {
            // The flag is read when the pop ends, not when it starts, so a bounce cancelled in the
            // meantime does not begin.
            if (self && self->_isBouncing) self->StartBouncing();
        });
    show.SetTarget(this);
    _elementTween = show;
}

void InteractionElement::Hide(std::function<void(int id)> callback, bool animated) {
    TweenPresets::TryKill(_elementTween);
    TweenPresets::TryKill(_elementBouncingTween);
    if (!animated) {
        transform()->SetLocalScale(Vector3::zero());
        // Without animation the callback runs inside this call, after the button is off, so the
        // caller may find its own follow-up work already done when Hide returns.
        SetIsActive(false);
        if (callback) callback(_id);
        return;
    }
    engine::Ref<InteractionElement> self = this;
    Sequence hide = Tweens::NewSequence();
    // A full-size button swells to 1.15 in 0.1 s and then shrinks to 0 in 0.25 s. The starting
    // scale is read now, so a half-shown button swells from where it is.
    hide.Append(engine::DOScale(transform(), transform()->localScale() * 1.15f, 0.1f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(transform(), 0.0f, 0.25f).SetEase(Ease::InQuad))
        .AppendCallback([self, callback = std::move(callback)] {
            if (!self) return;
            // Switching the object off kills this sequence, so nothing of it is touched after that.
            int id = self->_id;
            auto done = callback;
            self->SetIsActive(false);
            if (done) done(id);
        });
    hide.SetTarget(this);
    _elementTween = hide;
}

void InteractionElement::SetBouncing(bool bouncing) {
    _isBouncing = bouncing;
    TweenPresets::TryKill(_elementBouncingTween);
    // On an inactive button only the flag is kept; an animated Show starts the bounce from it once
    // the pop is over.
    if (_isActive && bouncing) StartBouncing();
}

void InteractionElement::StartBouncing() {
    TweenPresets::TryKill(_elementBouncingTween);
    Sequence bounce = Tweens::NewSequence();
    bounce.Append(engine::DOScale(transform(), 1.1f, 0.5f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(transform(), 0.95f, 0.3f).SetEase(Ease::InOutQuad))
        .Append(engine::DOScale(transform(), 1.0f, 0.2f).SetEase(Ease::InOutQuad));
    // One round takes 1.0 s and ends at scale 1.0; -1 repeats it until it is killed.
    bounce.SetLoops(-1).SetTarget(this);
    _elementBouncingTween = bounce;
}

void InteractionElement::CustomUpdate(float /*deltaTime*/) {
    JoystickServices* stick = JoystickServices::Instance();
    // Read before the active check, so the flag stays current on inactive buttons too. With no
    // stick in the scene it is false.
    _isTouchHold = stick && stick->IsTouchHold();
    if (!_isActive) return;
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    engine::Vector2 local;
    // Without a gameplay camera, or off the interface's plane, the button stays where it is.
    if (!Helpers::WorldToScreenPoint(_objectPosition, parent, local)) return;
    // The offset is added in the parent's space: a point at (100, 50) with an offset of (0, 80)
    // puts the button at (100, 130).
    engine::Vector2 at = local + _interactionSettings.UIHintOffset();
    transform()->SetLocalPosition({at.x, at.y, 0});
}
