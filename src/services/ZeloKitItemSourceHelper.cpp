/*
 * Translates a currency into the item source that the SDK understands, with a logged fallback for
 * values that have no counterpart.
 */
#include "services/ZeloKitItemSourceHelper.h"

#include <string>

#include "platform/Log.h"

engine::ZeloKitItemSource ZeloKitItemSourceHelper::GetSourceForCurrency(CurrencyType currency) {
    using engine::ZeloKitItemSource;
    switch (currency) {
        case CurrencyType::Bucks:
            return ZeloKitItemSource::SoftCurrency;
        case CurrencyType::Gems:
            return ZeloKitItemSource::HardCurrency;
        case CurrencyType::Ads:
            return ZeloKitItemSource::Ads;
        case CurrencyType::Free:
            return ZeloKitItemSource::Free;
        default:
            break;
    }
    // The warning shows the currency's name if the enum has one for this value and its number
    // otherwise, so a value outside the enum can still be told from the log.
    auto name = engine::json::EnumToName(currency);
    std::string shown = name ? std::string(*name) : std::to_string(static_cast<int>(currency));
    engine::Log::Warning("No one ZeloKitItemSource assigend with currency type '" + shown +
                         "'. Returns ZeloKitItemSource.Free");
    return ZeloKitItemSource::Free;
}
