/*
 * Registers the new car's closing scene; its line sits in the constructor.
 */
#include "home/scenarios/S01_15_StreetCar_Outro.h"

#include "platform/content/ComponentRegistry.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_15_StreetCar_Outro);

}  // namespace Home::GameScenarios::Scenarios
