/*
 * Carries the row's value to and from the hero that Instance() returns at that moment; with no
 * hero a write is dropped, not kept for later.
 */
#include "debug/CharacterRotationSpeed.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(CharacterRotationSpeed);

float CharacterRotationSpeed::Value() {
    PlayerCharacter* hero = Instance();
    return hero ? hero->RotationVelocity() : 0.0f;
}

void CharacterRotationSpeed::SetValue(float value) {
    if (PlayerCharacter* hero = Instance()) hero->SetRotationVelocity(value);
}

void CharacterRotationSpeed::Describe(engine::json::Members<CharacterRotationSpeed>& m) {
    m.Inherit<HeroDebugMenuProperty>();
}
