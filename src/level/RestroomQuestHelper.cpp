/*
 * Registers the restroom hint timer as a component; its behaviour is inherited.
 */
#include "level/RestroomQuestHelper.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(RestroomQuestHelper);
