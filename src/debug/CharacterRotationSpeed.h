#pragma once
// Tunes the hero's turning rate.
#include "characters/PlayerCharacter.h"
#include "debug/TypedDebugMenuProperty.h"

class CharacterRotationSpeed : public TypedDebugMenuProperty<PlayerCharacter, float> {
public:
    static void Describe(engine::json::Members<CharacterRotationSpeed>& m);

protected:
    // The cached hero while it lives, else the one found in the loaded scenes.
    PlayerCharacter* Instance() override;
    // 0 without a hero.
    float Value() override;
    void SetValue(float value) override;

private:
    engine::Ref<PlayerCharacter> _instance;
};
