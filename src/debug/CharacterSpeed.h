#pragma once
// Tunes the hero's own walking speed.
#include "debug/HeroDebugMenuProperty.h"

class CharacterSpeed : public HeroDebugMenuProperty {
public:
    static void Describe(engine::json::Members<CharacterSpeed>& m);

protected:
    // 0 without a hero.
    float Value() override;
    void SetValue(float value) override;
};
