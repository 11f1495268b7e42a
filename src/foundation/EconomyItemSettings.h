/*
 * Holds the price and currency of one look as a plain value that JSON reaches through Describe().
 */
#pragma once
// The price of one look, by the look's id.
#include <string>

#include "foundation/CurrencyType.h"
#include "platform/json/ValueTraits.h"

class EconomyItemSettings {
public:
    const std::string& ReskinId() const { return _reskinId; }
    void SetReskinId(std::string value) { _reskinId = std::move(value); }
    int Price() const { return _price; }
    void SetPrice(int value) { _price = value; }
    CurrencyType Currency() const { return _currency; }
    void SetCurrency(CurrencyType value) { _currency = value; }

    bool operator==(const EconomyItemSettings&) const = default;

    // The quoted names are the keys in the JSON text; renaming one cuts off the values already
    // authored under it.
    static void Describe(engine::json::Members<EconomyItemSettings>& m) {
        m.Field("_reskinId", &EconomyItemSettings::_reskinId)
            .Field("_price", &EconomyItemSettings::_price)
            .Field("_currency", &EconomyItemSettings::_currency);
    }

private:
    std::string _reskinId;
    // GameSettings::GetEconomyItemSettings() adds missing looks with these defaults, so such a
    // look costs 100 Bucks.
    int _price = 100;
    CurrencyType _currency = CurrencyType::Bucks;
};
