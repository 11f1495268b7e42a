/*
 * Registers the effect pool as a component; TypedFactory supplies its behaviour.
 */
#include "level/VfxFactory.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(VfxFactory);
