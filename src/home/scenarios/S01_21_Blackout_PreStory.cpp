/*
 * Registers the blackout's set-up; its constructor picks the socket prop.
 */
#include "home/scenarios/S01_21_Blackout_PreStory.h"

#include "platform/content/ComponentRegistry.h"

namespace Home::GameScenarios::Scenarios {

HOUSEDAYS_COMPONENT(S01_21_Blackout_PreStory);

}  // namespace Home::GameScenarios::Scenarios
