#include "debug/CharacterRotationSpeed.h"

#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(CharacterRotationSpeed);

PlayerCharacter* CharacterRotationSpeed::Instance() {
    return engine::CachedInstance(_instance);
}

float CharacterRotationSpeed::Value() {
    PlayerCharacter* hero = Instance();
    return hero ? hero->RotationVelocity() : 0.0f;
}

void CharacterRotationSpeed::SetValue(float value) {
    if (PlayerCharacter* hero = Instance()) hero->SetRotationVelocity(value);
}

void CharacterRotationSpeed::Describe(engine::json::Members<CharacterRotationSpeed>& m) {
    m.Inherit<TypedDebugMenuProperty<PlayerCharacter, float>>();
}
