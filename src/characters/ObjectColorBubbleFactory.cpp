/*
 * Registers the colour bubble pool as a component; its behaviour comes from Factory.
 */
#include "characters/ObjectColorBubbleFactory.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(ObjectColorBubbleFactory);
