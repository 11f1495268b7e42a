#pragma once
// Edits two class-wide values of the on-screen stick: LoadingTime (which the stick itself never
// reads) and MaxIgnoreDelta (the largest pointer movement, in pixels, that does not yet turn a held
// touch into a stick). Text that is not a number leaves the value as it was.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/InputField.h"

class JoystickDebugSettings : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::InputField> _inputFieldLoadingTime;
    engine::Ref<engine::InputField> _inputFieldMaxIgnoreDelta;

    static float LoadingTime();
    static void SetLoadingTime(float value);
    static float MaxIgnoreDelta();
    static void SetMaxIgnoreDelta(float value);

    void Awake() override;

    static void Describe(engine::json::Members<JoystickDebugSettings>& m);

private:
    engine::Subscription _loadingTimeEdited;
    engine::Subscription _maxIgnoreDeltaEdited;
};
