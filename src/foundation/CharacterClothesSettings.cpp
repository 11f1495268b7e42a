/*
 * Collects or searches the two look lists. The returned pairs point into those lists, so they hold
 * only while the lists stay unchanged.
 */
#include "foundation/CharacterClothesSettings.h"

std::vector<LookItemPair> CharacterClothesSettings::GetAllItemSettings() const {
    std::vector<LookItemPair> pairs;
    AppendList(pairs, LookType::Hats, _hats);
    AppendList(pairs, LookType::Suits, _suits);
    return pairs;
}

LookItemPair CharacterClothesSettings::GetItemSettings(std::string_view id) const {
    const CharacterLookItemSettings* item = nullptr;
    // An id present in both lists resolves to the hat.
    if (GetItemSettingsIn(_hats, id, item)) return {LookType::Hats, item};
    if (GetItemSettingsIn(_suits, id, item)) return {LookType::Suits, item};
    return {LookType::None, nullptr};
}
