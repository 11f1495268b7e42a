/*
 * Registers the component; the header holds all of its event forwarding.
 */
#include "characters/InputHandler.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(InputHandler);
