/*
 * Registers this fireplace scene as a component and defines nothing else.
 */
#include "home/scenarios/S01_17_Fireplace_Intro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_17_Fireplace_Intro);
