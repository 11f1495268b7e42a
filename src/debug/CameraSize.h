#pragma once
// Tunes the gameplay camera's orthographic size.
#include "characters/GameplayCamera.h"
#include "debug/TypedDebugMenuProperty.h"

class CameraSize : public TypedDebugMenuProperty<GameplayCamera, float> {
public:
    static void Describe(engine::json::Members<CameraSize>& m);

protected:
    GameplayCamera* Instance() override;
    // 0 without a camera.
    float Value() override;
    // Applied to the camera at once; nothing without a camera.
    void SetValue(float value) override;
};
