/*
 * Registers the scene class with the component registry, nothing more.
 */
#include "home/scenarios/S01_04_Bed_Intro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_04_Bed_Intro);
