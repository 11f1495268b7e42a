/*
 * Keeps a two-part bubble over a tracked head and animates it with two groups of tweens.
 * Initialize sets the picture, the head and the tap callback and shrinks both parts; Show and Hide
 * then flip one active flag, so repeated calls do nothing. The pop and shrink tweens are targeted
 * at this component, whereas the endless bounce is targeted at the big bubble and kept in a
 * handle, so each group can be stopped without the other.
 */
#include "screens/MetaBubble.h"

#include "foundation/Helpers.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using engine::Ease;
using engine::Vector3;

HOUSEDAYS_COMPONENT(MetaBubble);

namespace {
// Must stay longer than the big bubble's pop, which takes 0.1 + 0.95 = 1.05 s: bounce and pop
// start together and scale the same transform.
constexpr float kRestSeconds = 3.0f;

// The big bubble's wobble: squashed and stretched twice, then back to its size.
void AppendWobble(engine::Sequence& sequence, engine::Transform* big) {
    // Width and height change in opposite directions, so the bubble seems to keep its volume. One
    // wobble lasts 2 * (0.2 + 0.2) + 0.15 = 0.95 s.
    const Vector3 squashed(1.15f, 0.85f, 1);
    const Vector3 stretched(0.9f, 1.1f, 1);
    for (int i = 0; i < 2; ++i) {
        sequence.Append(engine::DOScale(big, squashed, 0.2f).SetEase(Ease::InOutQuad))
            .Append(engine::DOScale(big, stretched, 0.2f).SetEase(Ease::InOutQuad));
    }
    sequence.Append(engine::DOScale(big, Vector3::one(), 0.15f).SetEase(Ease::InOutQuad));
}

// A short swell, then shrunk to nothing.
void AppendShrink(engine::Sequence& sequence, engine::Transform* bubble) {
    sequence.Append(engine::DOScale(bubble, 1.15f, 0.1f).SetEase(Ease::OutQuad))
        .Append(engine::DOScale(bubble, 0.0f, 0.25f).SetEase(Ease::InQuad));
}
}  // namespace

void MetaBubble::Describe(engine::json::Members<MetaBubble>& m) {
    m.Field("_button", &MetaBubble::_button)
        .Field("_icon", &MetaBubble::_icon)
        .Field("_bigBubble", &MetaBubble::_bigBubble)
        .Field("_smallBubble", &MetaBubble::_smallBubble);
}

void MetaBubble::Initialize(engine::SpritePtr picture, engine::Transform* head,
                            std::function<void()> callback) {
    if (_icon) _icon->SetSprite(std::move(picture));
    _headTransform = head;
    _callback = std::move(callback);
    if (_button) {
        // Clearing first keeps a second Initialize from stacking handlers, which would run the
        // story twice on one tap. It also drops handlers added to this button elsewhere.
        _button->onClick.Clear();
        _button->onClick.Add([self = engine::Ref<MetaBubble>(this)] {
            if (self) self->StartStory();
        });
    }
    if (_bigBubble) _bigBubble->SetLocalScale(Vector3::zero());
    if (_smallBubble) _smallBubble->SetLocalScale(Vector3::zero());
    Place();
}

void MetaBubble::Show() {
    if (_isActive) return;
    _isActive = true;
    StartBouncing();
    PlayShow();
}

void MetaBubble::Hide() {
    if (!_isActive) return;
    _isActive = false;
    // Stopped through its handle, because the Kill(this) in PlayHide does not match the bounce's
    // target.
    _bouncingTween.Kill();
    PlayHide();
}

void MetaBubble::StartStory() {
    // The callback may start a story that hides the bubble itself or even unloads the screen.
    engine::Ref<MetaBubble> self(this);
    if (_callback) _callback();
    // If the callback has already hidden the bubble, this second Hide returns at once.
    if (self) Hide();
}

void MetaBubble::Update() {
    Place();
}

void MetaBubble::OnDisable() {
    engine::Tweens::Kill(this);
}

void MetaBubble::OnDestroy() {
    engine::Tweens::Kill(this);
    _bouncingTween.Kill();
}

void MetaBubble::Place() {
    if (!_headTransform) return;
    // The result is used as a local position, so the head's point has to be expressed in the
    // parent's space.
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    engine::Vector2 local;
    // Without a gameplay camera, or off the interface's plane, the bubble stays where it was last placed.
    if (!Helpers::WorldToScreenPoint(_headTransform->position(), parent, local)) return;
    transform()->SetLocalPosition({local.x, local.y, 0});
}

void MetaBubble::StartBouncing() {
    engine::Transform* big = _bigBubble.get();
    if (!big) return;
    engine::Tweens::Kill(big);
    auto bounce = engine::Tweens::NewSequence();
    bounce.AppendInterval(kRestSeconds);
    AppendWobble(bounce, big);
    // Each round lasts 3 + 0.95 = 3.95 s and starts with the rest.
    bounce.SetLoops(-1).SetTarget(big).SetUpdate(true);
    _bouncingTween = bounce;
}

void MetaBubble::PlayShow() {
    gameObject()->SetActive(true);
    // Drops a hide still under way; otherwise its last callback would switch the object off after
    // it was shown again.
    engine::Tweens::Kill(this);
    if (engine::Transform* small = _smallBubble.get()) {
        auto pop = engine::Tweens::NewSequence();
        pop.Append(engine::DOScale(small, 1.15f, 0.25f).SetEase(Ease::OutQuad))
            .Append(engine::DOScale(small, 0.9f, 0.2f).SetEase(Ease::InOutQuad))
            .Append(engine::DOScale(small, 1.0f, 0.1f).SetEase(Ease::InOutQuad));
        pop.SetTarget(this).SetUpdate(true);
    }
    if (engine::Transform* big = _bigBubble.get()) {
        auto pop = engine::Tweens::NewSequence();
        pop.AppendInterval(0.1f);
        AppendWobble(pop, big);
        pop.SetTarget(this).SetUpdate(true);
    }
}

void MetaBubble::PlayHide() {
    engine::Tweens::Kill(this);
    if (engine::Transform* big = _bigBubble.get()) {
        auto shrink = engine::Tweens::NewSequence();
        AppendShrink(shrink, big);
        shrink.SetTarget(this).SetUpdate(true);
    }
    // The small bubble goes last and takes the whole bubble with it.
    auto shrink = engine::Tweens::NewSequence();
    // With the delay, the small bubble ends at 0.1 + 0.35 = 0.45 s, after the big one at 0.35 s,
    // so the object is not switched off early.
    shrink.AppendInterval(0.1f);
    if (engine::Transform* small = _smallBubble.get()) AppendShrink(shrink, small);
    engine::Ref<MetaBubble> self(this);
    shrink.AppendCallback([self] {
        if (self) self->gameObject()->SetActive(false);
    });
    shrink.SetTarget(this).SetUpdate(true);
}
