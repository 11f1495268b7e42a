/*
 * Text set from code, and the text found at Awake, goes through Place, which filters it with
 * Validated, stores the result, hands it to the text component and raises onValueChanged if asked
 * to. Focus is a separate flag: a click sets it, while leaving the field or disabling the
 * component clears it and raises onEndEdit. A new content type or limit leaves the stored text
 * alone until the next placement.
 */
#include "platform/ui/InputField.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

namespace engine {

// Unfit characters are dropped one by one instead of refusing the whole text: as DecimalNumber,
// "1-2.5.0" becomes "12.50". The limit counts kept characters only, so "a12345" as IntegerNumber
// with a limit of 3 gives "123".
std::string InputField::Validated(const std::string& text) const {
    std::string kept;
    bool point = false;
    for (char c : text) {
        if (_characterLimit > 0 && static_cast<int>(kept.size()) >= _characterLimit) break;
        bool digit = c >= '0' && c <= '9';
        switch (_contentType) {
            case ContentType::Standard:
                kept.push_back(c);
                break;
            case ContentType::IntegerNumber:
                if (digit || (c == '-' && kept.empty())) kept.push_back(c);
                break;
            case ContentType::DecimalNumber:
                if (digit || (c == '-' && kept.empty())) {
                    kept.push_back(c);
                } else if (c == '.' && !point) {
                    point = true;
                    kept.push_back(c);
                }
                break;
        }
    }
    return kept;
}

void InputField::Place(const std::string& text, bool notify) {
    std::string next = Validated(text);
    // Compared after filtering, so input whose new characters are all dropped raises nothing.
    bool changed = next != _text;
    _text = std::move(next);
    if (_textComponent) _textComponent->SetText(_text);
    if (changed && notify) onValueChanged.Raise(_text);
}

void InputField::SetText(const std::string& text) {
    Place(text, true);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Place(text, false);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    if (_textComponent) _textComponent->SetText(_text);
}

void InputField::ActivateInputField() {
    if (isActiveAndEnabled() && IsInteractable()) _focused = true;
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the event, so a handler that deactivates the field again does not raise it
    // twice.
    _focused = false;
    onEndEdit.Raise(_text);
}

void InputField::Awake() {
    // A limit read from a scene bypasses SetCharacterLimit, so a negative one is turned into "no
    // limit" here.
    _characterLimit = _characterLimit < 0 ? 0 : _characterLimit;
    Place(_text, false);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Describe(json::Members<InputField>& m) {
    m.Inherit<Selectable>()
        .Field("_text", &InputField::_text)
        .Field("_contentType", &InputField::_contentType)
        .Field("_characterLimit", &InputField::_characterLimit)
        .Field("_textComponent", &InputField::_textComponent);
}

HOUSEDAYS_COMPONENT(InputField);

}  // namespace engine
