#pragma once
// A text that shows a prefix, a value and a suffix ("x3", the money counter, ...). Every set writes
// the text, also when the value is unchanged.
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/content/RefTraits.h"
#include "platform/json/Members.h"
#include "platform/ui/Text.h"

template <class T>
class UIValue : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Text> _text;
    std::string _prefix;
    std::string _postfix;

    const T& Value() const { return _value; }
    void SetValue(T value) {
        _value = std::move(value);
        if (!_text) return;
        std::ostringstream shown;
        shown.imbue(std::locale::classic());
        shown << _prefix << _value << _postfix;
        _text->SetText(shown.str());
    }
    engine::Text* Text() const { return _text.get(); }

    static void Describe(engine::json::Members<UIValue>& m) {
        m.Field("_text", &UIValue::_text)
            .Field("_prefix", &UIValue::_prefix)
            .Field("_postfix", &UIValue::_postfix)
            .Field("_value", &UIValue::_value);
    }
    static std::vector<std::string> RequiredReferences() { return {"_text"}; }

private:
    T _value{};
};
