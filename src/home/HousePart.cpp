/*
 * Keeps one furnishing variant's visibility in step with the saved progress. Awake registers the
 * part, records whether it is already paid for and applies the state; later UpdateState calls
 * compare the progress with that record to notice a new purchase. Preview leaves the record alone,
 * so the next UpdateState brings the saved state back.
 */
#include "home/HousePart.h"

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "home/HomeHandler.h"
#include "level/Vfx.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(HousePart);

void HousePart::Describe(engine::json::Members<HousePart>& m) {
    m.Field("_id", &HousePart::_id)
        .Field("_placeholder", &HousePart::_placeholder)
        .Field("_bubbleAnchor", &HousePart::_bubbleAnchor)
        .Field("_puffAnchor", &HousePart::_puffAnchor);
}

std::vector<std::string> HousePart::RequiredReferences() {
    return {"_bubbleAnchor", "_puffAnchor"};
}

void HousePart::Awake() {
    if (HomeHandler* home = HomeHandler::Instance()) {
        home->HousePartsHandler().AddProduct(this);
    } else {
        engine::Log::Warning(gameObject()->name() + ": a house part outside a home scene is not registered.");
    }
    // Must come before UpdateState, or a selected variant that was already paid for would puff on
    // load.
    _isProductPurchased = GameStatistics::Instance().IsProductPaid(_id);
    UpdateState();
}

engine::Vector3 HousePart::BubblePosition() const {
    return (_bubbleAnchor ? _bubbleAnchor.get() : transform())->position();
}

bool HousePart::IsActive() const {
    return GameStatistics::Instance().IsProductSelected(_id);
}

HousePartSetType HousePart::SetType() const {
    if (!_setType) {
        const PaidProductDescriptor* product = GameSettings::Instance().GetPaidProductDescriptor(_id);
        if (!product)
            engine::Log::Error(gameObject()->name() + ": no paid product in the settings has the id '" + _id +
                               "'.");
        _setType = product ? product->SetType() : HousePartSetType::None;
    }
    return *_setType;
}

void HousePart::UpdateState() {
    bool active = IsActive();
    gameObject()->SetActive(active);
    GameStatistics& statistics = GameStatistics::Instance();
    // A variant paid for but not selected leaves the flag false, so its puff waits for the update
    // that finds it selected.
    if (active && !_isProductPurchased && statistics.IsProductPaid(_id)) {
        _isProductPurchased = true;
        Vfx::CreateExplosion((_puffAnchor ? _puffAnchor.get() : transform())->position());
    }
    // Asks about the set, not this variant, so parts of one set that share a placeholder agree on
    // it.
    if (_placeholder) _placeholder->SetActive(!statistics.IsProductTypePaid(SetType()));
}

void HousePart::Preview(bool active) {
    gameObject()->SetActive(active);
    if (_placeholder) _placeholder->SetActive(false);
}

// Only the reference changes: the new object is shown or hidden at the next UpdateState or
// Preview.
void HousePart::ReplacePlaceholder(engine::GameObject* newPlaceholder) {
    if (newPlaceholder) _placeholder = newPlaceholder;
}
