/*
 * Registers the photo pool, whose behaviour comes entirely from the Factory template.
 */
#include "screens/MetaStoryPhotoFactory.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(MetaStoryPhotoFactory);
