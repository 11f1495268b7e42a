/*
 * Registers the arrow pool as a scene component; its behaviour comes from Factory.
 */
#include "level/HintArrowFactory.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(HintArrowFactory);
