#pragma once
// Look items of the hero (hats and suits): the id, the shop icon and the price.
#include <string>

#include "foundation/CurrencyType.h"
#include "platform/json/ValueTraits.h"

class BaseLookItemSettings {
public:
    BaseLookItemSettings() = default;
    BaseLookItemSettings(const BaseLookItemSettings&) = default;
    BaseLookItemSettings(BaseLookItemSettings&&) = default;
    BaseLookItemSettings& operator=(const BaseLookItemSettings&) = default;
    BaseLookItemSettings& operator=(BaseLookItemSettings&&) = default;
    virtual ~BaseLookItemSettings() = default;

    const std::string& ID() const { return _id; }
    // Sprite resource name.
    const std::string& IconSprite() const { return _iconSprite; }

    // A plain look item has no price of its own.
    virtual int Price() const { return 0; }
    virtual CurrencyType Currency() const { return CurrencyType::Bucks; }

    bool operator==(const BaseLookItemSettings&) const = default;

    static void Describe(engine::json::Members<BaseLookItemSettings>& m) {
        m.Field("_id", &BaseLookItemSettings::_id).Field("_iconSprite", &BaseLookItemSettings::_iconSprite);
    }

private:
    std::string _id;
    std::string _iconSprite;
};

// A hat or a suit, priced by its entry in the settings' look economy (found by id; a look without an
// entry gets one at 100 bucks, see GameSettings::GetEconomyItemSettings).
class CharacterLookItemSettings : public BaseLookItemSettings {
public:
    int Price() const override;
    CurrencyType Currency() const override;

    bool operator==(const CharacterLookItemSettings&) const = default;

    static void Describe(engine::json::Members<CharacterLookItemSettings>& m) {
        m.Inherit<BaseLookItemSettings>();
    }
};
