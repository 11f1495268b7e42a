/*
 * Registers a component that has no behaviour of its own.
 */
#include "debug/DebugSettings.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(DebugSettings);
