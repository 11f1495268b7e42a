/*
 * Registers the kitchen fire's closing scene; its constructor picks prop and offset.
 */
#include "home/scenarios/S01_10_FireAlert_Outro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_10_FireAlert_Outro);
