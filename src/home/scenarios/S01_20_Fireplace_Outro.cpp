/*
 * Registers the smoking fireplace's closing scene; its constructor picks prop and offset.
 */
#include "home/scenarios/S01_20_Fireplace_Outro.h"

#include "platform/content/ComponentRegistry.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_20_Fireplace_Outro);

}  // namespace Home::GameScenarios::Scenarios
