/*
 * Registers the scene as a component; StartMarksIntroScenario supplies its behaviour.
 */
#include "home/scenarios/S01_05_Fridge_Intro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_05_Fridge_Intro);
