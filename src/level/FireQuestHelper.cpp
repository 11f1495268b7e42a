/*
 * Registers FireQuestHelper as a component; its behaviour is inherited from QuestHelper.
 */
#include "level/FireQuestHelper.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(FireQuestHelper);
