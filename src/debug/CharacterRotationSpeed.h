#pragma once
// Tunes the hero's turning rate.
#include "debug/HeroDebugMenuProperty.h"

class CharacterRotationSpeed : public HeroDebugMenuProperty {
public:
    static void Describe(engine::json::Members<CharacterRotationSpeed>& m);

protected:
    // 0 without a hero.
    float Value() override;
    void SetValue(float value) override;
};
