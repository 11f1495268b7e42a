/*
 * Keeps a look id and a chosen flag for one cell, mirrors them in its images, and turns a button
 * press into an event carrying the cell and its id.
 */
#include "screens/LookShopItem.h"

#include <utility>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/SpriteTraits.h"

HOUSEDAYS_COMPONENT(LookShopItem);

void LookShopItem::Describe(engine::json::Members<LookShopItem>& m) {
    m.Field("_icon", &LookShopItem::_icon)
        .Field("_back", &LookShopItem::_back)
        .Field("_backSprite", &LookShopItem::_backSprite)
        .Field("_backSpriteSelected", &LookShopItem::_backSpriteSelected)
        .Field("_button", &LookShopItem::_button);
}

void LookShopItem::Awake() {
    // The id is read when the press happens, so SetItem may run before or after this.
    if (_button) _click = _button->onClick.Subscribe([this] { OnClick.Raise(this, _id); });
}

void LookShopItem::SetItem(const std::string& id, engine::SpritePtr icon) {
    _id = id;
    if (_icon) _icon->SetSprite(std::move(icon));
}

void LookShopItem::SetIsSelected(bool value) {
    // The flag is kept even without a background image to show it.
    _isSelected = value;
    if (_back) _back->SetSprite(value ? _backSpriteSelected : _backSprite);
}
