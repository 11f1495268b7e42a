#pragma once
// Tunes the speed limit of the hand-held props whose object carries the same tag as the row's own
// object (the scene gives each such row the tag of a kind of prop).
#include "debug/HeroDebugMenuProperty.h"

class CharacterSpeedWithPropsWithTag : public HeroDebugMenuProperty {
public:
    static void Describe(engine::json::Members<CharacterSpeedWithPropsWithTag>& m);

protected:
    // The limit of the first loaded prop with the tag; positive infinity when there is none.
    float Value() override;
    // Written to every loaded prop with the tag.
    void SetValue(float value) override;
};
