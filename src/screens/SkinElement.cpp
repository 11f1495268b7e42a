/*
 * Drives one cell through its states: ApplyState is the one place where _state changes, and it
 * also recolours the background, records a selection and refreshes the house. Taps and purchases
 * do not set the state directly but go through the panel's SelectSkinButton, which unselects the
 * previous cell and then calls SetState and SwitchSkinButton here. State and button change
 * separately, so a button replacement reads _state once the old button has hidden. Initialize must
 * come before any tap, show or purchase, since it supplies the panel and the descriptor.
 */
#include "screens/SkinElement.h"

#include <set>

#include "foundation/GameStatistics.h"
#include "home/HomeHandler.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"
#include "screens/SkinButtonBase.h"
#include "screens/SkinButtonsFactory.h"
#include "screens/SkinElementsHandler.h"
#include "services/SoundPlayer.h"
#include "ui/HUDManager.h"

using engine::Ease;
using engine::Ref;

HOUSEDAYS_COMPONENT(SkinElement);

namespace {

// Free variants are owned from the start; others once paid.
bool IsOwned(const PaidProductDescriptor& descriptor) {
    return SkinElement::CurrencyOf(descriptor) == CurrencyType::Free ||
           GameStatistics::Instance().IsProductPaid(descriptor.Id());
}

HousePartsHandler* HouseParts() {
    HomeHandler* home = HomeHandler::Instance();
    // Null without a HomeHandler; ApplyState tests for that, so a state change still goes through
    // when there is no house.
    return home ? &home->HousePartsHandler() : nullptr;
}

}  // namespace

void SkinElement::Describe(engine::json::Members<SkinElement>& m) {
    m.Field("_icon", &SkinElement::_icon)
        .Field("_back", &SkinElement::_back)
        .Field("_backSpriteColor", &SkinElement::_backSpriteColor)
        .Field("_backSpriteSelectedColor", &SkinElement::_backSpriteSelectedColor)
        .Field("_button", &SkinElement::_button)
        .Field("_skinButtonPlaceholder", &SkinElement::_skinButtonPlaceholder)
        .Field("_skinButtonsFactory", &SkinElement::_skinButtonsFactory);
}

std::vector<std::string> SkinElement::RequiredReferences() {
    // The two colours are left out: they are plain values that default to white, not references
    // that can be missing.
    return {"_icon", "_back", "_button", "_skinButtonPlaceholder", "_skinButtonsFactory"};
}

CurrencyType SkinElement::CurrencyOf(const PaidProductDescriptor& descriptor) {
    // IsOwned and the button choice both ask here, so ownership and button kind rest on the same
    // currency.
    return descriptor.CurrencyType(GameStatistics::ThirdHomeItemForAds());
}

SkinElementState SkinElement::GetState(const PaidProductDescriptor& descriptor) {
    // Selected is tested first, since an owned variant that is also selected would otherwise come
    // out as Unlocked. Preview is never returned: it lives in the cell only, so a rebuilt panel
    // starts a previewed variant as Locked.
    if (GameStatistics::Instance().IsProductSelected(descriptor.Id())) return SkinElementState::Selected;
    return IsOwned(descriptor) ? SkinElementState::Unlocked : SkinElementState::Locked;
}

SkinButtonType SkinElement::GetSkinButtonType(SkinElementState state,
                                              const PaidProductDescriptor& descriptor) {
    return GetSkinButtonType(state, CurrencyOf(descriptor));
}

SkinButtonType SkinElement::GetSkinButtonType(SkinElementState state, CurrencyType currency) {
    switch (state) {
        case SkinElementState::Locked:
        // Preview shares the Locked answer, so a tap that previews a variant keeps its button:
        // Bucks before, Bucks after, and SwitchSkinButton returns at once.
        case SkinElementState::Preview:
            if (currency == CurrencyType::Bucks) return SkinButtonType::Bucks;
            if (currency == CurrencyType::Ads) return SkinButtonType::Ads;
            return SkinButtonType::None;
        case SkinElementState::Unlocked:
            return SkinButtonType::Select;
        case SkinElementState::Selected:
            return SkinButtonType::Selected;
        case SkinElementState::None:
            break;
    }
    return SkinButtonType::None;
}

void SkinElement::Awake() {
    // The button is part of this cell and goes with it; cells are copied from a template, so the
    // handler holds a handle, not a subscription.
    Ref<SkinElement> self = this;
    if (_button)
        _button->onClick.Add([self] {
            if (self) self->OnTap();
        });
}

void SkinElement::OnDisable() {
    // Pulse, Show and Hide all name this cell as their tween target, so one call reaches all
    // three. A new sequence in this class needs the same target.
    engine::Tweens::Kill(this);
}

void SkinElement::Initialize(SkinElementsHandler* handler, PaidProductDescriptor descriptor) {
    _skinElementsHandler = handler;
    _paidProductDescriptor = std::move(descriptor);
    // Panel and descriptor are set first because ApplyState uses both. A new cell leaves None
    // here, so ApplyState does not return early and the icon gets its sprite.
    SetState(GetState(_paidProductDescriptor), nullptr, false);
    CreateSkinButton(GetSkinButtonType(_state, _paidProductDescriptor));
    // Registers the saved selection, so that the next SelectSkinButton knows which cell to
    // unselect.
    if (_state == SkinElementState::Selected && handler) handler->SetSelectedSkinElement(this);
    transform()->SetLocalScale(engine::Vector3::zero());
}

SkinButtonBase* SkinElement::SkinButton() const {
    return _skinButton.get();
}

void SkinElement::OnTap() {
    SkinElementsHandler* handler = _skinElementsHandler.get();
    if (!handler || _purchaseStarted) return;
    if (_state == SkinElementState::Unlocked) {
        handler->SelectSkinButton(this, SkinElementState::Selected, false, false,
                                  [] { GameStatistics::Instance().Save(); });
    } else if (_state == SkinElementState::Locked) {
        // No save callback: a preview records nothing, and the saved selection stays with the
        // earlier variant.
        handler->SelectSkinButton(this, SkinElementState::Preview, false, false, nullptr);
    }
}

bool SkinElement::BeginPurchase() {
    // Tests and claims in one step: the first call gets true, the second false, so a double press
    // yields a single claim.
    if (_purchaseStarted) return false;
    _purchaseStarted = true;
    return true;
}

void SkinElement::StateWasChanged(engine::ZeloKitItemSource itemSource) {
    SkinElementsHandler* handler = _skinElementsHandler.get();
    if (!handler) return;
    if (_state == SkinElementState::Locked || _state == SkinElementState::Preview) {
        // The price buttons claim the purchase before they charge; whatever else calls here claims it
        // now, so that nothing buys this cell twice.
        _purchaseStarted = true;
        GameStatistics& statistics = GameStatistics::Instance();
        const HousePartSetType set = _paidProductDescriptor.SetType();
        // Asked before anything is recorded: a set that had a selection (a free variant, say) earns
        // no second point.
        const bool isFirstElementOfSet = !statistics.IsProductTypePaid(set);
        // Must come before SelectSkinButton: if this cell is the current preview, it is unselected
        // first, and Unselect asks IsOwned whether to fall back to Unlocked or Locked.
        statistics.ProductWasPaid(_paidProductDescriptor.Id(), "home", itemSource, false);
        // The selection is recorded now, with the purchase; only its look follows.
        handler->SelectSkinButton(this, SkinElementState::Selected, false, false, nullptr);
        // This call also saves, which is why the selection above passes no save callback: payment,
        // selection and room point go out in one save.
        handler->SomeSkinWasPurchased(set, isFirstElementOfSet);
        if (HUDManager* hud = HUDManager::Instance()) hud->ShowPerfect();
        if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->ProductPurchase();
        // Decoration only; the new state was already applied without animation.
        Pulse(nullptr);
    } else if (_state == SkinElementState::Unlocked) {
        // Here the state is applied at the low point of the pulse. The save runs right after it,
        // so that it includes the new selection.
        handler->SelectSkinButton(this, SkinElementState::Selected, false, true,
                                  [] { GameStatistics::Instance().Save(); });
    }
}

void SkinElement::Unselect(bool animated) {
    // The state follows from ownership, not from the earlier state: a bought or free variant falls
    // back to Unlocked, an unpaid preview to Locked.
    const SkinElementState state =
        IsOwned(_paidProductDescriptor) ? SkinElementState::Unlocked : SkinElementState::Locked;
    SetState(state, nullptr, animated);
    SwitchSkinButton(state, true);
}

void SkinElement::SetState(SkinElementState state, std::function<void()> callback, bool animated) {
    if (!animated) {
        ApplyState(state);
        if (callback) callback();
        return;
    }
    // Until the pulse reaches its low point, 0.2 seconds in, State() still gives the old state. If
    // the cell is destroyed before that, neither the state change nor the callback is carried out.
    Ref<SkinElement> self = this;
    Pulse([self, state, callback = std::move(callback)] {
        if (!self) return;
        self->ApplyState(state);
        if (callback) callback();
    });
}

void SkinElement::Pulse(std::function<void()> atBottom) {
    engine::Transform* target = _button ? _button->transform() : transform();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    sequence.Append(engine::DOScale(target, 0.9f, 0.2f).SetEase(Ease::OutQuad));
    // Runs between the shrink to 0.9 and the growth back, so the look changes while the target is
    // smallest.
    if (atBottom) sequence.AppendCallback(std::move(atBottom));
    sequence.Append(engine::DOScale(target, 1.0f, 0.2f).SetEase(Ease::InQuad));
    sequence.SetTarget(this);
}

void SkinElement::ApplyState(SkinElementState state) {
    // Repeating the current state records nothing and leaves the house alone; a callback given to
    // SetState still runs.
    if (state == _state) return;
    _state = state;
    const std::string& id = _paidProductDescriptor.Id();
    const bool highlighted = state == SkinElementState::Selected || state == SkinElementState::Preview;
    if (_back && state != SkinElementState::None)
        _back->SetColor(highlighted ? _backSpriteSelectedColor : _backSpriteColor);
    if (state == SkinElementState::Selected) {
        // Saving is left to the callback given to SetState or, for a purchase, to
        // SomeSkinWasPurchased.
        GameStatistics::Instance().ProductWasSelected(id);
        if (HousePartsHandler* parts = HouseParts()) parts->UpdateProducts();
    } else if (state == SkinElementState::Preview) {
        if (HousePartsHandler* parts = HouseParts())
            parts->PreviewProductsInSet(_paidProductDescriptor.SetType(), std::set<std::string>{id});
    }
    // Comes after _state is set, because the panel rebuilds its locked list by asking each cell
    // for State(). A previewed cell thus drops out of the idle bounces.
    if (_skinElementsHandler) _skinElementsHandler->RecheckLockedElements();
    if (_icon) _icon->SetSprite(engine::Sprite::Create(_paidProductDescriptor.Icon(), {}));
}

void SkinElement::SwitchSkinButton(SkinElementState state, bool animated) {
    const SkinButtonType type = GetSkinButtonType(state, _paidProductDescriptor);
    // _skinButtonType is the kind last built, not the kind last asked for, so a second request
    // made while the old button is still hiding is not mistaken for a repeat.
    if (type == _skinButtonType) return;
    Ref<SkinElement> self = this;
    auto replace = [self, animated] {
        if (!self) return;
        // Whatever button the cell holds now goes: an earlier switch may already have replaced the
        // one that hid, and a cell keeps exactly one button.
        self->DestroySkinButton();
        // Uses the state of this moment, not the one passed in. Buying a previewed Bucks variant
        // asks for Select (Unlocked) and then for Selected; if the first hide ends after both
        // requests, it already builds Selected.
        self->CreateSkinButton(GetSkinButtonType(self->_state, self->_paidProductDescriptor));
        if (SkinButtonBase* button = self->SkinButton()) button->Show(animated);
    };
    if (SkinButtonBase* current = SkinButton()) {
        current->Hide(replace, animated);
    } else {
        replace();
    }
}

void SkinElement::DestroySkinButton() {
    if (SkinButtonBase* button = SkinButton()) engine::Destroy(button->gameObject());
    _skinButton = nullptr;
    _skinButtonType = SkinButtonType::None;
}

void SkinElement::CreateSkinButton(SkinButtonType type) {
    // Does not remove an earlier button, so a caller that may have one runs DestroySkinButton
    // first. The kind is stored even when no button comes out.
    _skinButtonType = type;
    _skinButton = nullptr;
    // A variant that no button can buy (priced in gems) shows its icon only.
    if (type == SkinButtonType::None || !_skinButtonsFactory) return;
    SkinButtonBase* button = _skinButtonsFactory->Create(static_cast<int>(type));
    if (!button) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(button->transform())) {
        rect->SetParent(_skinButtonPlaceholder ? _skinButtonPlaceholder.get() : transform(), false);
        // Anchors at opposite corners with no size difference make the button fill its parent.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
    } else {
        button->transform()->SetParent(_skinButtonPlaceholder ? _skinButtonPlaceholder.get() : transform(),
                                       false);
    }
    _skinButton = button;
    button->Initialize(this, _paidProductDescriptor, SkinPriceButtonPlacement);
}

void SkinElement::Show(bool animated) {
    if (!animated) {
        transform()->SetLocalScale(engine::Vector3::one());
        return;
    }
    Ref<SkinElement> self = this;
    // Overshoots to 1.15 and settles at 1 after 0.45 seconds; only then does the button start its
    // own entrance.
    _scaleTween = engine::Tweens::NewSequence()
                      .Append(engine::DOScale(transform(), 1.15f, 0.25f).SetEase(Ease::OutQuad))
                      .Append(engine::DOScale(transform(), 1.0f, 0.2f).SetEase(Ease::InOutQuad))
                      .AppendCallback([self] {
                          if (self && self->SkinButton()) self->SkinButton()->Show(true);
                      })
                      .SetTarget(this);
}

void SkinElement::Hide(std::function<void()> callback, bool animated) {
    if (!animated) {
        _scaleTween.Kill();
        transform()->SetLocalScale(engine::Vector3::zero());
        if (callback) callback();
        return;
    }
    // A show still under way would fight the hide and bring the cell back.
    _scaleTween.Kill();
    // Grows from the present size, so a hide that interrupts a show does not jump: a cell at 0.4
    // goes to 0.46, a full one to 1.15, and then both shrink to nothing.
    const engine::Vector3 grown = transform()->localScale() * 1.15f;
    _scaleTween = engine::Tweens::NewSequence()
                      .Append(engine::DOScale(transform(), grown, 0.2f).SetEase(Ease::InQuad))
                      .Append(engine::DOScale(transform(), 0.0f, 0.25f).SetEase(Ease::OutQuad))
                      .AppendCallback(std::move(callback))
                      .SetTarget(this);
}

void SkinElement::Bounce() {
    // The panel calls this on random locked cells; a variant without a button stays still.
    if (SkinButtonBase* button = SkinButton()) button->Bounce();
}

void SkinElement::NotEnoughMoney() {
    // The cue for too little money plays on the panel's bonus offer, not on this cell.
    if (_skinElementsHandler) _skinElementsHandler->BounceBonusMoneyBtn();
}
