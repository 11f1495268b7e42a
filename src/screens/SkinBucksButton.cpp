/*
 * Sells a variant for the soft currency in one synchronous pass: check the cell, check the
 * balance, claim the purchase, take the money, move the HUD's counter and tell the cell. A failed
 * check leaves before any money is taken.
 */
#include "screens/SkinBucksButton.h"

#include "foundation/GameStatistics.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "screens/SkinElement.h"
#include "ui/HUDManager.h"
#include "ui/UIAlert.h"

HOUSEDAYS_COMPONENT(SkinBucksButton);

namespace {
constexpr float kAlertSeconds = 1.0f;
constexpr float kCounterSeconds = 0.3f;
}  // namespace

void SkinBucksButton::Describe(engine::json::Members<SkinBucksButton>& m) {
    m.Inherit<SkinButtonBase>().Field("_priceText", &SkinBucksButton::_priceText);
}

std::vector<std::string> SkinBucksButton::RequiredReferences() {
    std::vector<std::string> references = SkinButtonBase::RequiredReferences();
    references.push_back("_priceText");
    return references;
}

void SkinBucksButton::Initialize(SkinElement* element, PaidProductDescriptor descriptor,
                                 std::string buttonPlacement) {
    SkinButtonBase::Initialize(element, std::move(descriptor), std::move(buttonPlacement));
    // Reads the stored member because the parameter has been moved from by the base call.
    if (_priceText) _priceText->SetText(std::to_string(paidProductDescriptor.Price()));
}

void SkinBucksButton::ButtonWasPressed() {
    SkinElement* element = Element();
    // A second press of a purchase under way is refused before anything is looked at.
    if (!element || element->PurchaseStarted()) return;
    GameStatistics& statistics = GameStatistics::Instance();
    const int price = paidProductDescriptor.Price();
    // A balance equal to the price is enough: 100 bucks buy a price of 100, 99 do not.
    if (statistics.Bucks() < price) {
        element->NotEnoughMoney();
        UIAlert::Show("Sorry, you don't have enough money.", kAlertSeconds);
        return;
    }
    // Claimed before the money is taken, so a refused purchase costs nothing.
    if (!element->BeginPurchase()) return;
    statistics.DecBucks(price, placement);
    // The saved balance is already reduced; this moves only the displayed one, by -250 for a price
    // of 250, and is skipped when there is no HUD.
    if (HUDManager* hud = HUDManager::Instance()) hud->AddBucks(-price, false, kCounterSeconds);
    element->StateWasChanged(engine::ZeloKitItemSource::SoftCurrency);
}
