#pragma once
// The hero's look catalogue: hats and suits, each list in shop order.
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/CharacterLookItemSettings.h"
#include "foundation/LookType.h"
#include "platform/json/ValueTraits.h"

// A look paired with its kind; the look lives in the catalogue it was found in.
using LookItemPair = std::pair<LookType, const CharacterLookItemSettings*>;

class BaseCustomizationSettings {
public:
    bool operator==(const BaseCustomizationSettings&) const = default;

protected:
    template <class T>
    static void AppendList(std::vector<std::pair<LookType, const T*>>& pairs, LookType type,
                           const std::vector<T>& list) {
        for (const T& item : list) pairs.emplace_back(type, &item);
    }
    // The first item whose ID equals id (ordinal comparison).
    template <class T>
    static bool GetItemSettingsIn(const std::vector<T>& list, std::string_view id, const T*& item) {
        for (const T& candidate : list) {
            if (candidate.ID() == id) {
                item = &candidate;
                return true;
            }
        }
        item = nullptr;
        return false;
    }
};

class CharacterClothesSettings : public BaseCustomizationSettings {
public:
    const std::vector<CharacterLookItemSettings>& Hats() const { return _hats; }
    const std::vector<CharacterLookItemSettings>& Suits() const { return _suits; }

    // Every hat, then every suit, in list order.
    std::vector<LookItemPair> GetAllItemSettings() const;
    // (Hats, hat) when a hat has the id, else (Suits, suit), else (None, null).
    LookItemPair GetItemSettings(std::string_view id) const;

    bool operator==(const CharacterClothesSettings&) const = default;

    static void Describe(engine::json::Members<CharacterClothesSettings>& m) {
        m.Field("_hats", &CharacterClothesSettings::_hats).Field("_suits", &CharacterClothesSettings::_suits);
    }

private:
    std::vector<CharacterLookItemSettings> _hats;
    std::vector<CharacterLookItemSettings> _suits;
};
