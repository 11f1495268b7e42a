/*
 * Registers a component that describes no fields and adds no behaviour.
 */
#include "level/PlugSource.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(PlugSource);
