/*
 * Plays a chest's opening for a shop cell and reports its end, first through the callback given to
 * OpenChest and then through an event.
 */
#include "screens/ChestCollectionItem.h"

#include <utility>

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

using engine::Ref;

HOUSEDAYS_COMPONENT(ChestCollectionItem);

void ChestCollectionItem::Describe(engine::json::Members<ChestCollectionItem>& m) {
    m.Field("_chest", &ChestCollectionItem::_chest).Field("_poofVfx", &ChestCollectionItem::_poofVfx);
}

void ChestCollectionItem::OnEnable() {
    if (_chest) _chest->PlayIdle();
}

void ChestCollectionItem::OpenChest(std::function<void()> callback) {
    _callback = std::move(callback);
    // Without a chest there is no clip to wait for, so the callback runs before OpenChest returns.
    if (!_chest) {
        OnChestOpened();
        return;
    }
    // The opening may outlast this item, so both callbacks test a Ref before they touch it.
    Ref<ChestCollectionItem> self = this;
    _chest->PlayOpen(
        [self] {
            if (self && self->_poofVfx) self->_poofVfx->Play();
        },
        [self] {
            if (self) self->OnChestOpened();
        },
        false);
}

void ChestCollectionItem::OnChestOpened() {
    gameObject()->SetActive(false);
    // Taken out first: the callback may open the chest again.
    std::function<void()> callback = std::exchange(_callback, nullptr);
    if (callback) callback();
    // Raised after the callback, even when there was none, so the callback must leave this item
    // alive.
    ChestUnlocking.Raise(this);
}
