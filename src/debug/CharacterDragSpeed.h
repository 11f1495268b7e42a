#pragma once
// Tunes the speed limit of every dragged piece of furniture, a class-wide value, so it holds in the
// levels loaded later in the run too.
#include "debug/TypedDebugMenuProperty.h"

class CharacterDragSpeed : public TypedDebugMenuProperty<DebugMenuProperty, float> {
public:
    static void Describe(engine::json::Members<CharacterDragSpeed>& m);

protected:
    // The row itself: the value is always there.
    DebugMenuProperty* Instance() override { return this; }
    float Value() override;
    void SetValue(float value) override;
};
