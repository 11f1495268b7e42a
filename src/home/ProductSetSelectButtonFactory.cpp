/*
 * Registers the button pool as a component for the scene.
 */
#include "home/ProductSetSelectButtonFactory.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(ProductSetSelectButtonFactory);
