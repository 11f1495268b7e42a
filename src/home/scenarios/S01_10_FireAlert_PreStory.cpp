/*
 * Registers the kitchen fire's set-up; its constructor picks the prop.
 */
#include "home/scenarios/S01_10_FireAlert_PreStory.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_10_FireAlert_PreStory);
