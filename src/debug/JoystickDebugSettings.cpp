/*
 * Connects two text inputs to static floats of Joystick. Awake hands each input, the current value
 * and a plain setter function to Bind, and keeps the returned subscriptions in members; the edit
 * handlers hold no pointer to this component.
 */
#include "debug/JoystickDebugSettings.h"

#include <optional>

#include "characters/Joystick.h"
#include "debug/DebugNumberText.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(JoystickDebugSettings);

namespace {

// Binds the field's end of edit to `write` and shows the current value.
engine::Subscription Bind(engine::InputField* field, float current, void (*write)(float)) {
    // A missing field yields an empty subscription, so the other value can still be edited.
    if (!field) return {};
    engine::Subscription edited = field->onEndEdit.Subscribe([write](const std::string& text) {
        if (std::optional<float> value = debug_text::ParseNumber<float>(text)) write(*value);
    });
    // The text is filled in once, from Awake; a later change of the value made elsewhere does not
    // show here.
    field->SetText(debug_text::NumberText(current));
    return edited;
}

}  // namespace

float JoystickDebugSettings::LoadingTime() {
    return Joystick::LoadingTime;
}

void JoystickDebugSettings::SetLoadingTime(float value) {
    Joystick::LoadingTime = value;
}

float JoystickDebugSettings::MaxIgnoreDelta() {
    return Joystick::MaxIgnoreDelta;
}

void JoystickDebugSettings::SetMaxIgnoreDelta(float value) {
    Joystick::MaxIgnoreDelta = value;
}

void JoystickDebugSettings::Awake() {
    _loadingTimeEdited = Bind(_inputFieldLoadingTime.get(), LoadingTime(), &SetLoadingTime);
    _maxIgnoreDeltaEdited = Bind(_inputFieldMaxIgnoreDelta.get(), MaxIgnoreDelta(), &SetMaxIgnoreDelta);
}

void JoystickDebugSettings::Describe(engine::json::Members<JoystickDebugSettings>& m) {
    m.Field("_inputFieldLoadingTime", &JoystickDebugSettings::_inputFieldLoadingTime)
        .Field("_inputFieldMaxIgnoreDelta", &JoystickDebugSettings::_inputFieldMaxIgnoreDelta);
}
