/*
 * Makes a prop hand-held by setting two base flags at construction; its described fields are all
 * inherited.
 */
#include "level/PropsPortableObject.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(PropsPortableObject);

PropsPortableObject::PropsPortableObject() {
    _handHeld = true;
    _handHeldStatic = true;
}

void PropsPortableObject::Describe(engine::json::Members<PropsPortableObject>& m) {
    m.Inherit<PortableObject>();
}
