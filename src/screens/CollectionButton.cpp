/*
 * Draws one cell of the look grid and carries a purchase through to wearing. UpdateLookButton
 * fills in the id, icon and price, and SetState then resets the common view and lays the new
 * state's differences over it. A tap arrives through OnTap; a payment arrives through the price
 * button's event, waits for the chest to open if the cover is on, and ends in OnPurchased. ID
 * serves as price record, paid check and model name alike, so it must be set before a state is
 * drawn.
 */
#include "screens/CollectionButton.h"

#include "foundation/GameStatistics.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

using engine::Ref;

HOUSEDAYS_COMPONENT(CollectionButton);

void CollectionButton::Describe(engine::json::Members<CollectionButton>& m) {
    m.Field("_back", &CollectionButton::_back)
        .Field("_backSprite", &CollectionButton::_backSprite)
        .Field("_backSpriteSelected", &CollectionButton::_backSpriteSelected)
        .Field("_icon", &CollectionButton::_icon)
        .Field("_backColor", &CollectionButton::_backColor)
        .Field("_backColorSelected", &CollectionButton::_backColorSelected)
        .Field("_questionIcon", &CollectionButton::_questionIcon)
        .Field("_questionColor", &CollectionButton::_questionColor)
        .Field("_button", &CollectionButton::_button)
        .Field("_priceButton", &CollectionButton::_priceButton)
        .Field("_chestsCollectionItem", &CollectionButton::_chestsCollectionItem)
        .Field("_itemAnchor", &CollectionButton::_itemAnchor)
        .Field("_initItemRotation", &CollectionButton::_initItemRotation)
        .Field("_meshRenderer", &CollectionButton::_meshRenderer);
}

std::vector<std::string> CollectionButton::RequiredReferences() {
    return {"_back", "_icon", "_button"};
}

void CollectionButton::Awake() {
    if (_button) _tap = _button->onClick.Subscribe([this] { OnTap(); });
    if (_priceButton) {
        _paid = _priceButton->OnCollectionProductWasPaid.Subscribe(
            [this](CollectionPriceButton*) { OnProductWasPaid(); });
    }
    _ui3dObject.RecalculateBounds(_meshRenderer.get(), 0);
}

void CollectionButton::UpdateLookButton(int index, const BaseLookItemSettings* lookSettings,
                                        CollectionButtonState state) {
    if (lookSettings) {
        ID = lookSettings->ID();
        _itemIcon = engine::Sprite::Create(lookSettings->IconSprite(), {});
        if (state == CollectionButtonState::selected || state == CollectionButtonState::paid) {
            Show3DModel();
        } else if (state == CollectionButtonState::unlocked) {
            // The recorded product is the cell's own ID, which is what lets UpdatePriceButton look
            // it up among the paid products later.
            PriceParameters price;
            price.Currency = CurrencyType::Ads;
            price.Price = 0;
            price.Id = ID;
            price.ZeloKitItemCategory = ItemCategory;
            price.Placement = PurchasePlacement;
            PriceButtonParameters = price;
        }
    }
    Index = index;
    // Through none, so that the cell is drawn even when it keeps its state.
    _state = CollectionButtonState::none;
    // If the requested state is none, this returns at once and the cell keeps its previous
    // picture.
    SetState(state);
}

void CollectionButton::SetState(CollectionButtonState value) {
    if (value == _state) return;
    _state = value;
    // Undoes the previous state's sprites and colours, so each case sets only what differs; paid
    // needs no drawing beyond this.
    ResetView();
    switch (value) {
        case CollectionButtonState::selected:
            if (_back) {
                _back->SetSprite(_backSpriteSelected);
                _back->SetColor(_backColorSelected);
            }
            if (_button) _button->SetInteractable(true);
            break;
        case CollectionButtonState::paid:
            if (_button) _button->SetInteractable(true);
            break;
        case CollectionButtonState::locked:
            if (_button) _button->SetInteractable(false);
            if (_icon) {
                _icon->SetSprite(_questionIcon);
                _icon->SetColor(_questionColor);
            }
            PutChestCover();
            break;
        case CollectionButtonState::unlocked:
            if (_button) _button->SetInteractable(false);
            PutChestCover();
            break;
        case CollectionButtonState::none:
            break;
    }
    UpdatePriceButton();
    // Outside the selected state the model anchor goes back to its rest angles, dropping any turn
    // it had.
    if (value != CollectionButtonState::selected && _itemAnchor)
        _itemAnchor->SetLocalRotation(engine::Quaternion::Euler(_initItemRotation));
}

// Leaves the icon's enabled flag alone, so an icon hidden by a model or a chest stays hidden
// through redraws.
void CollectionButton::ResetView() {
    if (_back) {
        _back->SetSprite(_backSprite);
        _back->SetColor(_backColor);
    }
    if (_icon) {
        _icon->SetColor(engine::Color::white());
        _icon->SetSprite(_itemIcon);
    }
}

void CollectionButton::PutChestCover() {
    // An ID that is empty or only whitespace finds no other character and gets no chest.
    if (!_chestsCollectionItem || ID.find_first_not_of(" \t\r\n") == std::string::npos) return;
    _chestsCollectionItem->gameObject()->SetActive(true);
    if (_icon) _icon->SetEnabled(false);
}

void CollectionButton::UpdatePriceButton() {
    if (!_priceButton) return;
    // The price record stays filled after a purchase; the paid check is what hides the button from
    // then on.
    if (PriceButtonParameters && !GameStatistics::Instance().IsProductPaid(ID)) {
        _priceButton->Show();
        _priceButton->UpdateButton(PriceButtonParameters);
    } else {
        _priceButton->Hide();
    }
}

void CollectionButton::Show3DModel() {
    // A cell shows its look once, however often it is drawn again.
    if (!_itemAnchor || _item3D) return;
    // Looks with "default" anywhere in their id share one model: "hat_default" would load
    // "look_default".
    const std::string name = ID.find("default") != std::string::npos ? "look_default" : ID;
    _item3D = UI3DItem::InstantiateForUi(name, _itemAnchor.get(), true,
                                         engine::Quaternion::Euler(ModelTiltDegrees, 0, 0));
    if (_icon) _icon->SetEnabled(false);
}

void CollectionButton::OnTap() {
    // A worn look ignores further taps, so OnClick is not raised for it again. The state changes
    // before the event, so listeners already see selected.
    if (_state != CollectionButtonState::paid) return;
    SetState(CollectionButtonState::selected);
    OnClick.Raise(this, ID);
}

void CollectionButton::OnProductWasPaid() {
    _paid.Reset();
    if (_priceButton) _priceButton->Hide();
    if (_chestsCollectionItem && _chestsCollectionItem->gameObject()->activeSelf()) {
        // The chest may finish opening after the cell is gone, hence the checked reference.
        Ref<CollectionButton> self = this;
        _chestsCollectionItem->OpenChest([self] {
            if (self) self->OnPurchased();
        });
    } else {
        OnPurchased();
    }
}

// The order matters: OnTap accepts only a paid cell, so paid must be set first for the new look to
// become selected and be reported.
void CollectionButton::OnPurchased() {
    SetState(CollectionButtonState::paid);
    OnTap();
    Show3DModel();
}
