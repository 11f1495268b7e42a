#pragma once
// Tunes the hero's own walking speed.
#include "characters/PlayerCharacter.h"
#include "debug/TypedDebugMenuProperty.h"

class CharacterSpeed : public TypedDebugMenuProperty<PlayerCharacter, float> {
public:
    static void Describe(engine::json::Members<CharacterSpeed>& m);

protected:
    // The cached hero while it lives, else the one found in the loaded scenes.
    PlayerCharacter* Instance() override;
    // 0 without a hero.
    float Value() override;
    void SetValue(float value) override;

private:
    engine::Ref<PlayerCharacter> _instance;
};
