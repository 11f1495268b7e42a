/*
 * Registers the integer counter as a component; its behaviour is inherited from UIValue<int>.
 */
#include "ui/UIIntValue.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(UIIntValue);
