#pragma once
// A button that flips the gameplay camera between fixed (at its initial position) and following.
#include "debug/DebugMenuProperty.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"

class CameraMode : public DebugMenuProperty {
public:
    // Set in the scene.
    engine::Ref<engine::Button> _switchButton;

    // Nothing without a gameplay camera.
    void Switch();

    static void Describe(engine::json::Members<CameraMode>& m);

protected:
    void OnAwake() override;
    void OnSceneLoaded(engine::Scene, engine::LoadSceneMode) override {}

private:
    engine::Subscription _switch;
};
