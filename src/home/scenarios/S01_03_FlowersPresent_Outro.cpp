/*
 * Registers the scene as a component; OutroScenario supplies its behaviour.
 */
#include "home/scenarios/S01_03_FlowersPresent_Outro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_03_FlowersPresent_Outro);
