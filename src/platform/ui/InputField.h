#pragma once
// A text the player can edit. A tap focuses it; typed text arrives through SetText (or from a
// keyboard back end) and is kept to the content type and the character limit; leaving the field
// raises the end-of-edit event. Its text component shows the text.
#include <string>

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard = 0, IntegerNumber = 1, DecimalNumber = 2 };

    // The fields that scene and prefab files set.
    static void Describe(json::Members<InputField>& m);
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return _text; }
    // Keeps the characters the content type allows, up to the limit; raises onValueChanged when the
    // text changes.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);

    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }
    // 0: no limit. Counted in bytes; the game's fields take digits and plain letters.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit) { _characterLimit = limit < 0 ? 0 : limit; }
    Text* textComponent() const { return _textComponent.get(); }
    void SetTextComponent(Text* text);

    bool isFocused() const { return _focused; }
    void ActivateInputField();
    // Leaves the field; raises onEndEdit with the text when it was focused.
    void DeactivateInputField();

    // A scene's text is kept to the field's rules and shown, like a typed one.
    void Awake() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    std::string Validated(const std::string& text) const;
    void Place(const std::string& text, bool notify);

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    bool _focused = false;
    Ref<Text> _textComponent;
};

}  // namespace engine
