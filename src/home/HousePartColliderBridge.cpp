/*
 * Registers the house part's collider bridge with the component registry.
 */
#include "home/HousePartColliderBridge.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(HousePartColliderBridge);
