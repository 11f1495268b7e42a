/*
 * Registers the scene as a component; AlertOutroScenario supplies its behaviour.
 */
#include "home/scenarios/S01_07_BathroomAccident_Outro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_07_BathroomAccident_Outro);
