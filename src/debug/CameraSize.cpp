/*
 * Reads and writes the orthographic size on the current gameplay camera, looked up again on each
 * call, so no camera pointer is kept from one level to the next.
 */
#include "debug/CameraSize.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(CameraSize);

GameplayCamera* CameraSize::Instance() {
    return GameplayCamera::Instance();
}

float CameraSize::Value() {
    GameplayCamera* camera = Instance();
    return camera ? camera->OrthographicSize() : 0.0f;
}

void CameraSize::SetValue(float value) {
    if (GameplayCamera* camera = Instance()) camera->SetOrthographicSize(value);
}

void CameraSize::Describe(engine::json::Members<CameraSize>& m) {
    m.Inherit<TypedDebugMenuProperty<GameplayCamera, float>>();
}
