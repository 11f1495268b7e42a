/*
 * Registers the bath's opening scene as a component and defines nothing else.
 */
#include "home/scenarios/S01_09_Bath_Intro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_09_Bath_Intro);
