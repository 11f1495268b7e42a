/*
 * Registers the scene as a component; OutroScenario supplies its behaviour.
 */
#include "home/scenarios/S01_04_Bed_Outro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_04_Bed_Outro);
