#pragma once
// A row that shows one live value of the game in a text input and writes back what the tester types.
// A row says what it tunes (Instance) and how to read and write the value; the row shows the value
// after every scene load while its object exists (opening the menu does not refresh it), and text
// that is not a number of the value's type leaves the value as it was.
#include <optional>
#include <string>
#include <string_view>

#include "debug/DebugMenuProperty.h"
#include "debug/DebugNumberText.h"
#include "platform/Ref.h"
#include "platform/content/RefTraits.h"
#include "platform/json/Members.h"
#include "platform/ui/InputField.h"

template <class TObject, class TValue>
class TypedDebugMenuProperty : public DebugMenuProperty {
public:
    // Set in the scene.
    engine::Ref<engine::InputField> _inputField;

    static void Describe(engine::json::Members<TypedDebugMenuProperty>& m) {
        m.Field("_inputField", &TypedDebugMenuProperty::_inputField);
    }

    // The text as a value of the row's type; none when it is not one.
    static std::optional<TValue> Convert(std::string_view text) {
        return debug_text::ParseNumber<TValue>(text);
    }

protected:
    // What the row tunes, or null when it is not there.
    virtual TObject* Instance() = 0;
    virtual TValue Value() = 0;
    virtual void SetValue(TValue value) = 0;

    void OnAwake() override {
        if (_inputField)
            _endEdit = _inputField->onEndEdit.Subscribe([this](const std::string& text) { OnEndEdit(text); });
    }

    void OnSceneLoaded(engine::Scene, engine::LoadSceneMode) override {
        if (_inputField && Instance()) _inputField->SetText(debug_text::NumberText(Value()));
    }

    void OnEndEdit(const std::string& text) {
        if (std::optional<TValue> value = Convert(text)) SetValue(*value);
    }

private:
    engine::Subscription _endEdit;
};
