#pragma once
// Which SDK item source a price in a currency stands for.
#include "foundation/CurrencyType.h"
#include "platform/sdk/ZeloKitItemSource.h"

class ZeloKitItemSourceHelper {
public:
    static constexpr engine::ZeloKitItemSource InAppPurchasesSource = engine::ZeloKitItemSource::HardCurrency;

    // A currency without a source (None) is reported and counts as Free.
    static engine::ZeloKitItemSource GetSourceForCurrency(CurrencyType currency);
};
