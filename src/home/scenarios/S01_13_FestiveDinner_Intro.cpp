/*
 * Registers the festive dinner's opening scene and defines nothing else.
 */
#include "home/scenarios/S01_13_FestiveDinner_Intro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_13_FestiveDinner_Intro);
