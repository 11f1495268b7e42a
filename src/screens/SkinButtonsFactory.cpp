/*
 * Registers the button factory as a component; TypedFactory supplies its behaviour.
 */
#include "screens/SkinButtonsFactory.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(SkinButtonsFactory);
