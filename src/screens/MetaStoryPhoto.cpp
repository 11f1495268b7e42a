/*
 * Plays a story's photo card in two ways: as a flight into a target, or as a preview that closes
 * on a tap. Create and CreatePreview both draw a photo through Take, prepare it with Reset, and
 * then start Fly or ShowPreview. Both ways end in Destroy, which hands the photo back for reuse,
 * so what one use changes on the card has to be undone at the start of the next.
 */
#include "screens/MetaStoryPhoto.h"

#include <memory>
#include <utility>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Quaternion.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/Sprite.h"
#include "platform/tween/FillAndTurnTweens.h"
#include "platform/tween/TweenShortcuts.h"
#include "screens/MetaStoryPhotoFactory.h"
#include "services/SoundPlayer.h"

HOUSEDAYS_COMPONENT(MetaStoryPhoto);

using engine::Ease;
using engine::Ref;

namespace {

constexpr float kFlashInDuration = 0.1f;
constexpr float kFlashOutDuration = 0.35f;
constexpr float kHoldDuration = 1.5f;
constexpr float kFlightDuration = 0.75f;
// Three whole turns while it flies, one every quarter second.
constexpr float kFlightTurnDegrees = 3 * 360.0f;
constexpr float kTargetPulseScale = 1.25f;
constexpr float kTargetPulseDuration = 0.1f;

constexpr float kPreviewShadowAlpha = 0.5f;
constexpr float kPreviewFadeDuration = 0.1f;
constexpr float kPreviewGrowScale = 1.15f;
constexpr float kPreviewGrowDuration = 0.1f;
constexpr float kPreviewSettleDuration = 0.06f;
constexpr float kHideStepDuration = 0.1f;

}  // namespace

void MetaStoryPhoto::Describe(engine::json::Members<MetaStoryPhoto>& m) {
    m.Field("_photo", &MetaStoryPhoto::_photo)
        .Field("_flash", &MetaStoryPhoto::_flash)
        .Field("_shadow", &MetaStoryPhoto::_shadow)
        .Field("_photoGroup", &MetaStoryPhoto::_photoGroup)
        .Field("_text", &MetaStoryPhoto::_text)
        .Field("_button", &MetaStoryPhoto::_button);
}

std::vector<std::string> MetaStoryPhoto::RequiredReferences() {
    // The names match the strings in Describe; a renamed field has to change in both places.
    return {"_photo", "_flash", "_shadow", "_photoGroup", "_text", "_button"};
}

void MetaStoryPhoto::Awake() {
    if (_photoGroup) _photoGroupPosition = _photoGroup->transform()->localPosition();
}

void MetaStoryPhoto::OnDestroy() {
    // The flight carries this id rather than a target; killing it runs the flight's OnKill, which
    // tells a caller still waiting.
    engine::Tweens::Kill(engine::TweenId(static_cast<const engine::Object*>(this)));
}

MetaStoryPhoto* MetaStoryPhoto::Take() {
    MetaStoryPhotoFactory* factory = MetaStoryPhotoFactory::Instance();
    if (!factory) {
        engine::Log::Error("A story photo was asked for, but the scene has no story photo factory.");
        return nullptr;
    }
    MetaStoryPhoto* photo = factory->Create();
    // Checked once here, so Reset, Fly and ShowPreview can use _photoGroup without testing it.
    if (photo && !photo->_photoGroup) {
        engine::Log::Error("The story photo has no card to show; it goes back unshown.");
        photo->Destroy();
        return nullptr;
    }
    return photo;
}

MetaStoryPhoto* MetaStoryPhoto::Create(const AlbumSettings& settings, engine::Transform* target,
                                       std::function<void()> callback) {
    // Tested before Take, so that no photo leaves the factory for nothing.
    if (!target) {
        engine::Log::Error("A story photo was asked to fly to nothing; it is not taken.");
        return nullptr;
    }
    MetaStoryPhoto* photo = Take();
    if (!photo) return nullptr;
    photo->Reset(settings);
    photo->Fly(target, std::move(callback));
    return photo;
}

MetaStoryPhoto* MetaStoryPhoto::CreatePreview(const AlbumSettings& settings) {
    MetaStoryPhoto* photo = Take();
    if (!photo) return nullptr;
    photo->Reset(settings);
    photo->ShowPreview();
    return photo;
}

void MetaStoryPhoto::Reset(const AlbumSettings& settings) {
    // ShowPreview adds a listener on each use; without the clear a reused photo would carry the
    // earlier ones too.
    if (_button) _button->onClick.Clear();
    if (_photo) _photo->SetSprite(engine::Sprite::Create(settings.MetaStoryImage(), {}));
    if (_text) _text->SetText(settings.Text());
    // A flight cut short leaves its flash lit; every use starts without it.
    if (_flash) _flash->SetColor(_flash->color().WithAlpha(0));
    engine::Transform* card = _photoGroup->transform();
    card->SetLocalPosition(_photoGroupPosition);
    card->SetLocalRotation(engine::Quaternion::identity());
    card->SetLocalScale(engine::Vector3::one());
    _photoGroup->SetAlpha(0);
}

void MetaStoryPhoto::Fly(engine::Transform* target, std::function<void()> callback) {
    // A flying photo takes no taps; ShowPreview turns the button on again when the same photo is
    // reused.
    if (_button) _button->SetEnabled(false);
    if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->PhotoCapturing();

    // Whoever waits hears once: after the photo has gone back at the end of the flight, or when the
    // flight is cut short (its tweens killed, the photo destroyed).
    auto waiting = std::make_shared<std::function<void()>>(std::move(callback));
    engine::Transform* card = _photoGroup->transform();
    const engine::Vector3 destination = target->position();
    Ref<MetaStoryPhoto> self = this;
    engine::Sequence flight = engine::Tweens::NewSequence();
    // Tagged by id, not by target: a target's death would end the sequence without a word.
    flight.SetId(engine::TweenId(static_cast<const engine::Object*>(this)));
    // With a flash the steps add up to 2.9 s: 0.1 in, 0.35 out, 1.5 held, 0.75 in flight and 0.2
    // for the target's pulse. The card fades in together with the flash.
    if (_flash) flight.Append(engine::DOFade(_flash.get(), 1.0f, kFlashInDuration).SetEase(Ease::OutQuad));
    flight.Join(engine::DOFade(_photoGroup.get(), 1.0f, kFlashInDuration).SetEase(Ease::Linear));
    if (_flash) flight.Append(engine::DOFade(_flash.get(), 0.0f, kFlashOutDuration).SetEase(Ease::InQuad));
    // Move, shrink and turn run together, so the card reaches scale 0 just as it arrives, and the
    // target's pulse begins after that.
    flight.AppendInterval(kHoldDuration)
        .Append(engine::DOMove(card, destination, kFlightDuration).SetEase(Ease::InQuad))
        .Join(engine::DOScale(card, 0.0f, kFlightDuration).SetEase(Ease::InQuad))
        .Join(engine::DOLocalRotateBeyond360(card, {0, 0, kFlightTurnDegrees}, kFlightDuration)
                  .SetEase(Ease::Linear))
        .Append(engine::DOScale(target, kTargetPulseScale, kTargetPulseDuration).SetEase(Ease::InCubic))
        .Append(engine::DOScale(target, 1.0f, kTargetPulseDuration).SetEase(Ease::InCubic))
        .AppendCallback([self, waiting] {
            // Emptied before Destroy: should that kill the flight, OnKill finds nothing to call,
            // and the caller still hears after the photo has gone back, not before.
            std::function<void()> heard = std::exchange(*waiting, nullptr);
            if (self) self->Destroy();
            if (heard) heard();
        });
    // Covers a flight that ends early. After a full flight the shared function is already empty,
    // so the caller is not told twice.
    flight.OnKill([waiting] {
        std::function<void()> heard = std::exchange(*waiting, nullptr);
        if (heard) heard();
    });
}

void MetaStoryPhoto::ShowPreview() {
    if (_button) {
        Ref<MetaStoryPhoto> self = this;
        _button->onClick.Add([self] {
            if (self) self->HidePreview();
        });
        _button->SetEnabled(true);
    }
    if (_shadow)
        engine::DOFade(_shadow.get(), kPreviewShadowAlpha, kPreviewFadeDuration).SetEase(Ease::OutQuad);
    engine::Transform* card = _photoGroup->transform();
    // Reset left the card at full size; from zero it grows to 1.15 in 0.1 s and settles at 1 by
    // 0.16 s.
    card->SetLocalScale(engine::Vector3::zero());
    // Targeted at the group, so that HidePreview can stop it by that target if the tap comes
    // before it has finished.
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(card, kPreviewGrowScale, kPreviewGrowDuration).SetEase(Ease::OutQuad))
        .Join(engine::DOFade(_photoGroup.get(), 1.0f, kPreviewGrowDuration).SetEase(Ease::Linear))
        .Append(engine::DOScale(card, 1.0f, kPreviewSettleDuration).SetEase(Ease::InOutQuad))
        .SetTarget(_photoGroup.get());
}

void MetaStoryPhoto::HidePreview() {
    // It closes on the first tap; a second one would start the hide over.
    if (_button) _button->SetEnabled(false);
    if (_shadow) {
        // A tap within the first 0.1 s finds the shade still darkening; that fade would work
        // against this one.
        engine::Tweens::Kill(_shadow.get());
        engine::DOFade(_shadow.get(), 0.0f, kHideStepDuration).SetEase(Ease::OutQuad);
    }
    if (!_photoGroup) return;
    engine::Tweens::Kill(_photoGroup.get());
    engine::Transform* card = _photoGroup->transform();
    Ref<MetaStoryPhoto> self = this;
    // The card fades and grows for 0.1 s, then shrinks for another 0.1 s when it is already
    // transparent, and goes back at 0.2 s.
    engine::Tweens::NewSequence()
        .Insert(0, engine::DOFade(_photoGroup.get(), 0.0f, kHideStepDuration).SetEase(Ease::Linear))
        .Insert(0, engine::DOScale(card, kPreviewGrowScale, kHideStepDuration).SetEase(Ease::InQuad))
        .Insert(kHideStepDuration, engine::DOScale(card, 0.0f, kHideStepDuration).SetEase(Ease::OutQuad))
        .InsertCallback(2 * kHideStepDuration,
                        [self] {
                            if (self) self->Destroy();
                        })
        .SetTarget(this);
}
