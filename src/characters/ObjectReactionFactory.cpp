/*
 * Registers the emoji pool as a component; its behaviour comes from TypedFactory.
 */
#include "characters/ObjectReactionFactory.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(ObjectReactionFactory);
