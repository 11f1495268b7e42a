/*
 * Reads and writes one static value of InteriorPortableObject, so no instance is needed and an
 * edit stays in force until something writes the value again.
 */
#include "debug/CharacterDragSpeed.h"

#include "level/InteriorPortableObject.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(CharacterDragSpeed);

float CharacterDragSpeed::Value() {
    return InteriorPortableObject::DefaultLimitedVelocity;
}

void CharacterDragSpeed::SetValue(float value) {
    InteriorPortableObject::DefaultLimitedVelocity = value;
}

void CharacterDragSpeed::Describe(engine::json::Members<CharacterDragSpeed>& m) {
    m.Inherit<TypedDebugMenuProperty<DebugMenuProperty, float>>();
}
