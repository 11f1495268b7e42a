/*
 * Registers the TV's opening scene as a component and defines nothing else.
 */
#include "home/scenarios/S01_16_TV_Intro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_16_TV_Intro);
