/*
 * Registers the table's opening scene as a component and defines nothing else.
 */
#include "home/scenarios/S01_12_Table_Intro.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(S01_12_Table_Intro);
