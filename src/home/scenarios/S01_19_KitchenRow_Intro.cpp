/*
 * Registers the kitchen row's opening scene and defines nothing else.
 */
#include "home/scenarios/S01_19_KitchenRow_Intro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_19_KitchenRow_Intro);
