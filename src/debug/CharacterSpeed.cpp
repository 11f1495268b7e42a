/*
 * Maps the row onto the hero's default velocity, asking Instance() again for each read and write;
 * without a hero a written value is discarded.
 */
#include "debug/CharacterSpeed.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(CharacterSpeed);

float CharacterSpeed::Value() {
    PlayerCharacter* hero = Instance();
    return hero ? hero->DefaultVelocity() : 0.0f;
}

void CharacterSpeed::SetValue(float value) {
    if (PlayerCharacter* hero = Instance()) hero->SetDefaultVelocity(value);
}

void CharacterSpeed::Describe(engine::json::Members<CharacterSpeed>& m) {
    m.Inherit<HeroDebugMenuProperty>();
}
