/*
 * Switches one tab of the look shop between two looks by swapping a background and an icon sprite
 * together; Select and Unselect only choose the pair, and Show applies it.
 */
#include "screens/LookShopButton.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/SpriteTraits.h"

HOUSEDAYS_COMPONENT(LookShopButton);

void LookShopButton::Describe(engine::json::Members<LookShopButton>& m) {
    m.Field("_btn", &LookShopButton::_btn)
        .Field("_back", &LookShopButton::_back)
        .Field("_backSprite", &LookShopButton::_backSprite)
        .Field("_backSpriteSelected", &LookShopButton::_backSpriteSelected)
        .Field("_icon", &LookShopButton::_icon)
        .Field("_iconSelected", &LookShopButton::_iconSelected)
        .Field("_iconDeselected", &LookShopButton::_iconDeselected)
        .Field("_badgeCounter", &LookShopButton::_badgeCounter);
}

void LookShopButton::Awake() {
    // Puts both images in a known state whatever sprites the scene was saved with.
    Unselect();
}

void LookShopButton::Select() {
    Show(_backSpriteSelected, _iconSelected);
}

void LookShopButton::Unselect() {
    Show(_backSprite, _iconDeselected);
}

// Each image is checked by itself, so a tab lacking one still updates the other.
void LookShopButton::Show(const engine::SpritePtr& back, const engine::SpritePtr& icon) {
    if (_back) _back->SetSprite(back);
    if (_icon) _icon->SetSprite(icon);
}
