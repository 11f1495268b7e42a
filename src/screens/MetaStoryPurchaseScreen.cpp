/*
 * Sells one story item in a pop-up that brings in its parts one after another and hands back
 * whether the item was paid for. OnLoaded fills the parts and subscribes to the buttons,
 * PrepareShow shrinks them, and ShowRoutine grows them. Payment, the close button and the back key
 * all lead to Close, which fades the screen out before the base class closes it. The tweens are
 * tagged with the screen and stopped in OnDestroy.
 */
#include "screens/MetaStoryPurchaseScreen.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "home/MetaStoryPurchaseScreenServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/EnumNames.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TweenShortcuts.h"
#include "screens/HomeBonusMoney.h"
#include "services/BackButtonPressedEventArgs.h"

HOUSEDAYS_COMPONENT(MetaStoryPurchaseScreen);

using engine::Ease;
using engine::Ref;
using Container = MetaStoryShopStep::MetaStoryShopContainer;

namespace {

constexpr float kFirstWait = 0.1f;
constexpr float kBodyShowDuration = 0.2f;
constexpr float kBodyToPriceWait = 0.1f;
constexpr float kPriceShowDuration = 0.2f;
constexpr float kPriceToCloseWait = 0.5f;
constexpr float kCloseShowDuration = 0.25f;
constexpr float kBonusShowDuration = 0.2f;

// Callers reach the screen through the services interface, without including the screen itself;
// the result is reduced to one bool on the way.
class MetaStoryPurchaseScreenOpener : public MetaStoryPurchaseScreenServices {
public:
    void Show(const Container& container, std::function<void(bool)> closed) override {
        std::function<void(MetaStoryPurchaseScreenResult)> callback;
        // An empty `closed` leaves `callback` empty as well; wrapping it would give a callback
        // that looks set but throws when called.
        if (closed) {
            callback = [closed = std::move(closed)](MetaStoryPurchaseScreenResult result) {
                closed(result.ProductWasPurchased());
            };
        }
        MetaStoryPurchaseScreen::Show(container, std::move(callback), false);
    }
};

// The lambda runs while static objects are set up, so the opener is installed without an explicit
// call; the bool exists only to give it something to initialise.
[[maybe_unused]] const bool installed = [] {
    MetaStoryPurchaseScreenServices::SetInstance(std::make_shared<MetaStoryPurchaseScreenOpener>());
    return true;
}();

void SetScaleZero(engine::Component* component) {
    if (component) component->transform()->SetLocalScale(engine::Vector3::zero());
}

// Grows a part of the pop-up to its full size, on unscaled time and tagged with the screen.
void ScaleIn(engine::Component* component, float duration, const MetaStoryPurchaseScreen* screen) {
    if (!component) return;
    engine::DOScale(component->transform(), 1.0f, duration)
        .SetEase(Ease::OutBack)
        .SetUpdate(true)
        .SetTarget(screen);
}

}  // namespace

void MetaStoryPurchaseScreen::Describe(engine::json::Members<MetaStoryPurchaseScreen>& m) {
    DescribeScreen(m);
    m.Field("_canvasGroup", &MetaStoryPurchaseScreen::_canvasGroup)
        .Field("_metaStoryIcon", &MetaStoryPurchaseScreen::_metaStoryIcon)
        .Field("_descriptionText", &MetaStoryPurchaseScreen::_descriptionText)
        .Field("_priceButton", &MetaStoryPurchaseScreen::_priceButton)
        .Field("_bonusMoneyButton", &MetaStoryPurchaseScreen::_bonusMoneyButton)
        .Field("_bonuMoneyValueText", &MetaStoryPurchaseScreen::_bonuMoneyValueText)
        .Field("_closeButton", &MetaStoryPurchaseScreen::_closeButton)
        .Field("_closeButtonImage", &MetaStoryPurchaseScreen::_closeButtonImage);
}

std::vector<std::string> MetaStoryPurchaseScreen::RequiredReferences() {
    return {"_canvasGroup",      "_metaStoryIcon",      "_descriptionText", "_priceButton",
            "_bonusMoneyButton", "_bonuMoneyValueText", "_closeButton",     "_closeButtonImage"};
}

void MetaStoryPurchaseScreen::OnEnable() {
    UIScreen::OnEnable();
    SetOrder(SortingOrder);
}

void MetaStoryPurchaseScreen::OnLoaded(Container container) {
    // The parameter must not be read after the move; everything below goes through `shop`, which
    // refers to the stored container.
    _metaStoryShopContainer = std::move(container);
    const Container& shop = *_metaStoryShopContainer;
    const GameSettings& settings = GameSettings::Instance();
    const MetaStoryType type = shop.MType();
    if (_metaStoryIcon) {
        std::optional<std::string> image = settings.GetMetaStoryImage(type);
        // A story without a picture clears the icon, whereas one without a description keeps the
        // text already there.
        _metaStoryIcon->SetSprite(image ? engine::Sprite::Create(*image, {}) : nullptr);
    }
    if (const MetaPurchaseDescription* description = settings.GetMetaPurchaseDescriptionByType(type);
        description && _descriptionText) {
        _descriptionText->SetText(description->Description());
    }

    std::optional<CollectionPriceButton::CollectionPriceButtonParameters> price = PriceOf(shop);
    if (_priceButton) {
        _priceButton->SetIsTutorial(type == MetaStoryType::HouseDreamAndPurchase);
        _priceButton->UpdateButton(price);
        _paid = _priceButton->OnCollectionProductWasPaid.Subscribe(
            [this](CollectionPriceButton*) { OnProductWasPaid(); });
        _notEnoughMoney =
            _priceButton->NotEnoughMoney.Subscribe([this](CollectionPriceButton*) { OnNotEnoughMoney(); });
        // Nothing can be sold without a price: the button would take taps and do nothing.
        if (!price) _priceButton->Hide();
    }
    if (_bonusMoneyButton) {
        _bonusMoneyButton->SetPlacement(HomeBonusMoney::Placement);
        _bonusMoneyCompleted = _bonusMoneyButton->AdImpressionComplete.Subscribe(
            [this](RewardedVideoButtonServices*, bool watched) { OnBonusMoneyVideo(watched); });
    }
    if (_bonuMoneyValueText) _bonuMoneyValueText->SetText(HomeBonusMoney::ValueText());
    if (_closeButton) _close = _closeButton->onClick.Subscribe([this] { Close(); });

    // The parts must be shrunk before the routine starts, because ScaleIn grows each from whatever
    // scale it has.
    PrepareShow();
    // The first story has no way out but its price; one that cannot be priced needs the close button.
    const bool showCloseButton = type != MetaStoryType::HouseDreamAndPurchase || !price;
    _showRoutine = engine::StartCoroutine(this, ShowRoutine(this, showCloseButton));
}

std::optional<CollectionPriceButton::CollectionPriceButtonParameters> MetaStoryPurchaseScreen::PriceOf(
    const Container& container) const {
    const std::string& id = container.SData().Id();
    const std::vector<PaidProductEcomomyDescriptor>& entries =
        GameSettings::Instance().PaidProductEcomomySettings();
    auto entry =
        std::find_if(entries.begin(), entries.end(),
                     [&id](const PaidProductEcomomyDescriptor& economy) { return economy.Id() == id; });
    if (entry == entries.end()) {
        // A missing price is not fatal: OnLoaded hides the price button and allows the close
        // button even on the first story, so the player can leave.
        engine::Log::Error("The story " + engine::json::EnumNameOrNumber(container.MType()) +
                           " has no price for its item '" + id +
                           "' in the settings; its purchase screen offers only to close.");
        return std::nullopt;
    }
    // The first story cannot be closed, so it keeps its own price: an advertisement that is not ready
    // would leave the player with no way on.
    const bool forAds =
        container.MType() != MetaStoryType::HouseDreamAndPurchase && GameStatistics::ThirdHomeItemForAds();
    CollectionPriceButton::CollectionPriceButtonParameters price;
    price.Currency = entry->CurrencyType(forAds);
    price.Price = entry->Price();
    price.Id = entry->Id();
    price.ZeloKitItemCategory = ZeloKitItemCategory;
    price.Placement = MoneyPlacement;
    return price;
}

// The close button is also made inactive, since OnBackButtonPressed reads its active flag. The
// bonus button is only shrunk: OnNotEnoughMoney brings it in on the condition that it is still
// inactive, so it has to start that way in the scene.
void MetaStoryPurchaseScreen::PrepareShow() {
    if (_closeButton) _closeButton->gameObject()->SetActive(false);
    SetScaleZero(_priceButton.get());
    SetScaleZero(_bonusMoneyButton.get());
    SetScaleZero(_closeButton.get());
    SetScaleZero(_canvasGroup.get());
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

// Each wait up to the close button counts from the start of the step before, not from its end. The
// body starts at 0.1 s, the price at 0.2 s while the body grows on until 0.3 s, the close button
// at 0.7 s, and it becomes active at 0.95 s. The screen can be destroyed during a wait, hence the
// test of `self` after each one.
engine::Routine MetaStoryPurchaseScreen::ShowRoutine(Ref<MetaStoryPurchaseScreen> self,
                                                     bool showCloseButton) {
    co_yield engine::WaitForSecondsRealtime(kFirstWait);
    if (!self) co_return;
    if (self->_canvasGroup) {
        ScaleIn(self->_canvasGroup.get(), kBodyShowDuration, self.get());
        engine::DOFade(self->_canvasGroup.get(), 1.0f, kBodyShowDuration)
            .SetEase(Ease::OutBack)
            .SetUpdate(true)
            .SetTarget(self.get());
    }
    co_yield engine::WaitForSecondsRealtime(kBodyToPriceWait);
    if (!self) co_return;
    ScaleIn(self->_priceButton.get(), kPriceShowDuration, self.get());
    // On the first story with a price the routine ends here, so the close button stays inactive
    // and the back key stays suppressed.
    if (!showCloseButton) co_return;
    co_yield engine::WaitForSecondsRealtime(kPriceToCloseWait);
    if (!self) co_return;
    ScaleIn(self->_closeButton.get(), kCloseShowDuration, self.get());
    // It takes taps, and the back key, once it has grown.
    co_yield engine::WaitForSecondsRealtime(kCloseShowDuration);
    if (!self || !self->_closeButton) co_return;
    self->_closeButton->gameObject()->SetActive(true);
}

void MetaStoryPurchaseScreen::OnNotEnoughMoney() {
    // An active button is already shown or growing; another failed payment must not start its
    // growth again.
    if (!_bonusMoneyButton || _bonusMoneyButton->gameObject()->activeSelf()) return;
    _bonusMoneyButton->gameObject()->SetActive(true);
    ScaleIn(_bonusMoneyButton.get(), kBonusShowDuration, this);
}

void MetaStoryPurchaseScreen::OnBonusMoneyVideo(bool watched) {
    if (!watched) return;
    // The screen is not closed here, which leaves the price button in reach for another try.
    HomeBonusMoney::Give(_bonuMoneyValueText ? _bonuMoneyValueText->transform() : nullptr, this);
}

void MetaStoryPurchaseScreen::OnProductWasPaid() {
    if (_priceButton) Close(Result(true));
}

void MetaStoryPurchaseScreen::Close(Result result) {
    // The first call wins: a second tap or a payment during the fade neither restarts it nor
    // replaces the result.
    if (_closing) return;
    _closing = true;
    // A purchase made while the pop-up still grows must not bring the close button up during the fade.
    engine::StopCoroutine(_showRoutine);
    if (_closeButton) _closeButton->gameObject()->SetActive(false);
    if (_priceButton && _priceButton->Button()) _priceButton->Button()->SetEnabled(false);
    if (_closeButtonImage)
        engine::DOFade(_closeButtonImage.get(), 0.0f, FadeOutDuration).SetUpdate(true).SetTarget(this);
    // The base close hangs on the body's fade finishing; with no body there is no fade, so it is
    // called directly.
    if (!_canvasGroup) {
        engine::Log::Error("The story purchase screen has no dialog body to fade out; it closes at once.");
        UIScreen::Close(result);
        return;
    }
    Ref<MetaStoryPurchaseScreen> self = this;
    engine::DOFade(_canvasGroup.get(), 0.0f, FadeOutDuration)
        .SetUpdate(true)
        .SetTarget(this)
        .OnComplete([self, result] {
            // The qualified call goes straight to the base; calling this class's Close again would
            // stop at the _closing test and leave the screen open.
            if (self) self->UIScreen::Close(result);
        });
}

void MetaStoryPurchaseScreen::OnBackButtonPressed(IBackButtonPressedEventArgs& args) {
    // The back key does what the close button does, and only while that button is active; before
    // it appears, on the first story with a price, and during the fade the press is swallowed.
    if (_closeButton && _closeButton->gameObject()->activeSelf()) {
        Close();
        return;
    }
    BackButtonPressedEventArgsExtensions::Suppress(args);
}

void MetaStoryPurchaseScreen::OnDestroy() {
    engine::Tweens::Kill(this);
}
