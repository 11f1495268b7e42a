/*
 * Registers the cat house's closing scene; its lines sit in the constructor.
 */
#include "home/scenarios/S01_11_GeneralCatHouse_Outro.h"

#include "platform/content/ComponentRegistry.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_11_GeneralCatHouse_Outro);

}  // namespace Home::GameScenarios::Scenarios
