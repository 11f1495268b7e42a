/*
 * Registers the component, which takes its hint behaviour unchanged from QuestHelper.
 */
#include "level/WaterCleanQuestHelper.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(WaterCleanQuestHelper);
