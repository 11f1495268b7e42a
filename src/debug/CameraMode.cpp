/*
 * Each press reads the gameplay camera's fixed flag and writes back its opposite, so the camera
 * alone holds the mode and no copy here can disagree.
 */
#include "debug/CameraMode.h"

#include "characters/GameplayCamera.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(CameraMode);

void CameraMode::OnAwake() {
    if (_switchButton) _switch = _switchButton->onClick.Subscribe([this] { Switch(); });
}

void CameraMode::Switch() {
    if (GameplayCamera* camera = GameplayCamera::Instance()) camera->SetFixedCamera(!camera->FixedCamera());
}

void CameraMode::Describe(engine::json::Members<CameraMode>& m) {
    m.Field("_switchButton", &CameraMode::_switchButton);
}
