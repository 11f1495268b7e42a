/*
 * Registers the zone for scene data, with its base's fields alone.
 */
#include "level/TaggedTriggerZone.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(TaggedTriggerZone);

void TaggedTriggerZone::Describe(engine::json::Members<TaggedTriggerZone>& m) {
    m.Inherit<ObjectTriggerZone>();
}
