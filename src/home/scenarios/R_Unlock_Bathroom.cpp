/*
 * Registers the bathroom unlock scene as a component, with its behaviour coming from
 * RoomUnlockScenario.
 */
#include "home/scenarios/R_Unlock_Bathroom.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(R_Unlock_Bathroom);
