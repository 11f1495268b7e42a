/*
 * Registers the helper as a component; this code adds no behaviour.
 */
#include "level/TypedObjectQuestHelper.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(TypedObjectQuestHelper);
