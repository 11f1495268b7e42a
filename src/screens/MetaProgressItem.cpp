/*
 * Shows one day as open or checked and animates the change from the first to the second.
 * InitializeState sets either picture at once; AnimateCheckedState reaches the checked one through
 * two sequences that run side by side, one for the tick and one for the dot. Both are tagged with
 * the component, so disabling or destroying it stops them.
 */
#include "screens/MetaProgressItem.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/SpriteTraits.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"

using engine::Ease;

HOUSEDAYS_COMPONENT(MetaProgressItem);

void MetaProgressItem::Describe(engine::json::Members<MetaProgressItem>& m) {
    m.Field("_itemImage", &MetaProgressItem::_itemImage)
        .Field("_empty", &MetaProgressItem::_empty)
        .Field("_checked", &MetaProgressItem::_checked)
        .Field("_check", &MetaProgressItem::_check)
        .Field("_splashImage", &MetaProgressItem::_splashImage);
}

void MetaProgressItem::InitializeState(bool isChecked) {
    if (_itemImage) _itemImage->SetSprite(isChecked ? _checked : _empty);
    if (_check) _check->gameObject()->SetActive(isChecked);
}

void MetaProgressItem::AnimateCheckedState() {
    engine::Ref<MetaProgressItem> self(this);
    if (engine::Image* check = _check.get()) {
        // The tick waits 0.2 s, exactly the time the dot needs to swell, then grows and settles by
        // 0.55 s.
        auto tick = engine::Tweens::NewSequence();
        tick.AppendInterval(0.2f)
            .AppendCallback([self] {
                // The references are tested again here, since the objects can be gone by the time
                // the callback runs.
                if (self && self->_check) self->_check->gameObject()->SetActive(true);
            })
            .Append(engine::DOScale(check->transform(), 1.7f, 0.2f).SetEase(Ease::OutQuad))
            .Append(engine::DOScale(check->transform(), 1.0f, 0.15f).SetEase(Ease::InOutQuad));
        tick.SetTarget(this).SetUpdate(true);
    }
    if (engine::Image* item = _itemImage.get()) {
        auto swell = engine::Tweens::NewSequence();
        // The picture changes at the top of the swell, as the splash appears; the dot is back to
        // size at 0.43 s, or at 0.35 s without a splash image.
        swell.Append(engine::DOScale(item->transform(), 1.7f, 0.2f).SetEase(Ease::OutQuad))
            .AppendCallback([self] {
                if (!self) return;
                if (self->_splashImage) self->_splashImage->gameObject()->SetActive(true);
                if (self->_itemImage) self->_itemImage->SetSprite(self->_checked);
            });
        if (engine::Image* splash = _splashImage.get()) {
            swell.Append(engine::DOFade(splash, 0.0f, 0.08f)).AppendCallback([self] {
                if (self && self->_splashImage) self->_splashImage->gameObject()->SetActive(false);
            });
        }
        swell.Append(engine::DOScale(item->transform(), 1.0f, 0.15f).SetEase(Ease::InOutQuad));
        swell.SetTarget(this).SetUpdate(true);
    }
}

void MetaProgressItem::OnDisable() {
    engine::Tweens::Kill(this);
}

void MetaProgressItem::OnDestroy() {
    engine::Tweens::Kill(this);
}
