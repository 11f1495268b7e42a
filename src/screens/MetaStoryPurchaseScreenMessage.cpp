/*
 * Hands the purchase screen's marker component to the component registry, nothing more.
 */
#include "screens/MetaStoryPurchaseScreenMessage.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(MetaStoryPurchaseScreenMessage);
