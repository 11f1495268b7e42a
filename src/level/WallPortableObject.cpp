/*
 * Sets two inherited hand-held flags at construction; its description adds no fields to those of
 * PortableObject.
 */
#include "level/WallPortableObject.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(WallPortableObject);

WallPortableObject::WallPortableObject() {
    _handHeld = true;
    _handHeldStatic = true;
}

void WallPortableObject::Describe(engine::json::Members<WallPortableObject>& m) {
    m.Inherit<PortableObject>();
}
