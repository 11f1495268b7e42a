/*
 * Sells one product at a time, keeping what is drawn apart from what a press may do. UpdateButton
 * stores the price record, draws it and, for an advertisement price, starts a poll that switches
 * between the price icon and the loading icon. A press goes from ButtonWasPressed to the payment
 * for the record's currency, and a successful one is recorded and then reported by event if the
 * button still exists. _pressState is the gate: it leaves Ready before money or a video is
 * committed, and returns there after an unfinished video or, once paid, through UpdateButton.
 */
#include "screens/CollectionPriceButton.h"

#include <utility>

#include "foundation/GameStatistics.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/SpriteTraits.h"
#include "services/AdsHelper.h"
#include "services/ZeloKitItemSourceHelper.h"
#include "ui/HUDManager.h"
#include "ui/UIAlert.h"

using engine::Ref;

HOUSEDAYS_COMPONENT(CollectionPriceButton);

namespace {

constexpr float kPollSeconds = 1.0f;
constexpr float kAlertSeconds = 1.0f;
constexpr float kHudBucksSeconds = 0.3f;

// The saved side of a purchase: the product joins the paid set and the progress is written at once,
// so that a purchase survives a reload right after it.
void RecordPaid(const CollectionPriceButton::CollectionPriceButtonParameters& paid,
                engine::ZeloKitItemSource source) {
    GameStatistics& statistics = GameStatistics::Instance();
    statistics.ProductWasPaid(paid.Id, paid.ZeloKitItemCategory, source, true);
    statistics.Save();
}

}  // namespace

void CollectionPriceButton::Describe(engine::json::Members<CollectionPriceButton>& m) {
    m.Field("_btnRoot", &CollectionPriceButton::_btnRoot)
        .Field("_btnImage", &CollectionPriceButton::_btnImage)
        .Field("_bucksBtnBackSprite", &CollectionPriceButton::_bucksBtnBackSprite)
        .Field("_adsBtnBackSprite", &CollectionPriceButton::_adsBtnBackSprite)
        .Field("_priceIcon", &CollectionPriceButton::_priceIcon)
        .Field("_bucksSprite", &CollectionPriceButton::_bucksSprite)
        .Field("_adsSprite", &CollectionPriceButton::_adsSprite)
        .Field("_text", &CollectionPriceButton::_text)
        .Field("_button", &CollectionPriceButton::_button)
        .Field("_loadingIcon", &CollectionPriceButton::_loadingIcon)
        .Field("_thisButtonIsSpecial", &CollectionPriceButton::_thisButtonIsSpecial);
}

std::vector<std::string> CollectionPriceButton::RequiredReferences() {
    return {"_btnRoot", "_btnImage", "_priceIcon", "_text", "_button", "_loadingIcon"};
}

void CollectionPriceButton::Awake() {
    if (_button) _click = _button->onClick.Subscribe([this] { ButtonWasPressed(); });
}

// UpdateButton does not start the poll on an inactive button, so a price set while hidden begins
// polling here.
void CollectionPriceButton::OnEnable() {
    if (HasAdsPrice()) StartAdsPoll();
}

void CollectionPriceButton::OnDisable() {
    if (HasAdsPrice()) StopAdsPoll();
}

void CollectionPriceButton::SetIsTutorial(bool value) {
    _isTutorial = value;
    Draw();
}

void CollectionPriceButton::UpdateButton(std::optional<CollectionPriceButtonParameters> parameters) {
    _params = std::move(parameters);
    // WaitingForVideo is kept on purpose: its callback is still due, and going back to Ready now
    // would let a second press start another video.
    if (_pressState == PressState::Paid) _pressState = PressState::Ready;
    // StartAdsPoll ignores a running poll, so the old one must end first for the new price to get
    // a fresh reading at once.
    StopAdsPoll();
    Draw();
    if (HasAdsPrice() && isActiveAndEnabled()) StartAdsPoll();
}

void CollectionPriceButton::Show() {
    if (_btnRoot) _btnRoot->SetActive(true);
}

void CollectionPriceButton::Hide() {
    if (_btnRoot) _btnRoot->SetActive(false);
}

void CollectionPriceButton::Draw() {
    auto setBack = [this](const engine::SpritePtr& sprite) {
        if (_btnImage) _btnImage->SetSprite(sprite);
    };
    auto setLabel = [this](const std::string& label) {
        if (_text) _text->SetText(label);
    };
    auto showIcons = [this](bool priceIcon, bool loadingIcon) {
        if (_priceIcon) _priceIcon->gameObject()->SetActive(priceIcon);
        if (_loadingIcon) _loadingIcon->SetVisible(loadingIcon);
    };
    // The tutorial look replaces the whole drawing whatever the price is, even with no price
    // stored.
    if (_isTutorial) {
        setBack(_bucksBtnBackSprite);
        setLabel("GET");
        showIcons(false, false);
        return;
    }
    // Without a record nothing is redrawn and the previous picture stays.
    if (!_params) return;
    switch (_params->Currency) {
        case CurrencyType::Bucks:
            setBack(_bucksBtnBackSprite);
            if (_priceIcon) _priceIcon->SetSprite(_bucksSprite);
            showIcons(true, false);
            setLabel(std::to_string(_params->Price));
            break;
        case CurrencyType::Ads:
            setBack(_adsBtnBackSprite);
            setLabel("FREE");
            if (_priceIcon) _priceIcon->SetSprite(_adsSprite);
            UpdateReadyView();
            break;
        case CurrencyType::Free:
            setBack(_bucksBtnBackSprite);
            setLabel("FREE");
            showIcons(false, false);
            break;
        default:
            // Gems and None are not sold here: the previous look stays.
            break;
    }
}

void CollectionPriceButton::UpdateReadyView() {
    // The tutorial look has no icons, whatever the video does.
    if (_isTutorial) return;
    // The two icons are opposites: an available video shows the price icon, an unavailable one the
    // loading icon. Prices other than Ads always count as ready.
    bool ready = !HasAdsPrice() || _isAdsAvailable;
    if (_priceIcon) _priceIcon->gameObject()->SetActive(ready);
    if (_loadingIcon) _loadingIcon->SetVisible(!ready);
}

void CollectionPriceButton::StartAdsPoll() {
    if (_adsPoll.IsRunning()) return;
    // Reads the availability immediately, because the poll itself first looks only after a full
    // wait.
    _isAdsAvailable = AdsHelper::IsRewardedVideoAvailable(Placement);
    UpdateReadyView();
    _adsPoll = engine::StartCoroutine(this, AdsPoll(this));
}

// Clearing the handle as well leaves no old routine behind for the IsRunning check in
// StartAdsPoll.
void CollectionPriceButton::StopAdsPoll() {
    engine::StopCoroutine(_adsPoll);
    _adsPoll = engine::RoutineHandle();
}

// Static, with a checked reference in place of this, because the button can be destroyed during a
// wait; self is tested again after every resume before it is touched.
engine::Routine CollectionPriceButton::AdsPoll(Ref<CollectionPriceButton> self) {
    while (self) {
        co_yield engine::WaitForSecondsRealtime(kPollSeconds);
        if (!self) co_return;
        bool available = AdsHelper::IsRewardedVideoAvailable(Placement);
        bool changed = available != self->_isAdsAvailable;
        self->_isAdsAvailable = available;
        // Redraws only when the answer flips, not on every poll.
        if (changed) self->UpdateReadyView();
    }
}

void CollectionPriceButton::ButtonWasPressed() {
    if (!_params || _pressState != PressState::Ready) return;
    switch (_params->Currency) {
        case CurrencyType::Bucks:
            PayWithBucks();
            break;
        case CurrencyType::Ads:
            PayWithVideo();
            break;
        case CurrencyType::Free:
            // The state is set before the event, so a press made from a listener is refused. A
            // listener that calls UpdateButton makes the button Ready again, and nothing
            // afterwards overwrites that.
            _pressState = PressState::Paid;
            ProductWasPaid(*_params, ZeloKitItemSourceHelper::GetSourceForCurrency(CurrencyType::Free));
            break;
        default:
            break;
    }
}

void CollectionPriceButton::PayWithBucks() {
    GameStatistics& statistics = GameStatistics::Instance();
    int price = _params->Price;
    // A balance equal to the price is enough: 100 bucks buy a price of 100, while 99 do not. The
    // early return leaves the button Ready.
    if (statistics.Bucks() < price) {
        if (_thisButtonIsSpecial)
            NotEnoughMoney.Raise(this);
        else
            UIAlert::Show(NotEnoughMoneyMessage, kAlertSeconds);
        return;
    }
    _pressState = PressState::Paid;
    // Charged before ProductWasPaid, whose save then comes after both the charge and the new
    // product.
    statistics.DecBucks(price, _params->Placement);
    if (HUDManager* hud = HUDManager::Instance()) hud->AddBucks(-price, false, kHudBucksSeconds);
    ProductWasPaid(*_params, ZeloKitItemSourceHelper::GetSourceForCurrency(CurrencyType::Bucks));
}

void CollectionPriceButton::PayWithVideo() {
    // Uses the last polled answer, which can be about a second old.
    if (!_isAdsAvailable) {
        UIAlert::Show(VideoNotReadyMessage, kAlertSeconds);
        return;
    }
    // Set before the video is requested, so even a callback that came at once would have the last
    // word on the state.
    _pressState = PressState::WaitingForVideo;
    Ref<CollectionPriceButton> self = this;
    // The price watched for is the one paid, even if the owner changes the record meanwhile.
    AdsHelper::ShowRewardedVideo(Placement, [self, watched = *_params](bool completed) {
        if (!self) {
            // The screen closed while the video played: the player has earned the item all the same.
            if (completed) RecordPaid(watched, engine::ZeloKitItemSource::Ads);
            return;
        }
        if (!completed) {
            self->_pressState = PressState::Ready;
            return;
        }
        self->_pressState = PressState::Paid;
        self->StopAdsPoll();
        self->ProductWasPaid(watched, engine::ZeloKitItemSource::Ads);
    });
}

// For bucks and free prices, paid refers to _params itself, which a listener may replace through
// UpdateButton. It must therefore not be read after the event is raised.
void CollectionPriceButton::ProductWasPaid(const CollectionPriceButtonParameters& paid,
                                           engine::ZeloKitItemSource source) {
    RecordPaid(paid, source);
    OnCollectionProductWasPaid.Raise(this);
}
