/*
 * Price and currency are not stored in the look: each call finds the economy entry by the look's
 * id.
 */
#include "foundation/CharacterLookItemSettings.h"

#include "foundation/GameSettings.h"

int CharacterLookItemSettings::Price() const {
    GameSettings& settings = GameSettings::Instance();
    return GameSettings::GetEconomyItemSettings(settings.EconomyCharacterLookSettings(), ID()).Price();
}

CurrencyType CharacterLookItemSettings::Currency() const {
    GameSettings& settings = GameSettings::Instance();
    return GameSettings::GetEconomyItemSettings(settings.EconomyCharacterLookSettings(), ID()).Currency();
}
