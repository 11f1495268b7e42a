/*
 * Registers the colour component and binds its one field to scene data.
 */
#include "characters/NPCColor.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(NPCColor);

void NPCColor::Describe(engine::json::Members<NPCColor>& m) {
    m.Field("_objectColor", &NPCColor::_objectColor);
}
