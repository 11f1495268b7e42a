#include "platform/ui/Text.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

#include <algorithm>

namespace engine {
namespace {

struct Measure {
    int lines = 0;
    int widestLine = 0;  // in code points
};

Measure MeasureText(const std::string& text) {
    Measure measure;
    if (text.empty()) return measure;
    measure.lines = 1;
    int line = 0;
    for (unsigned char byte : text) {
        if (byte == '\n') {
            measure.widestLine = std::max(measure.widestLine, line);
            line = 0;
            ++measure.lines;
        } else if ((byte & 0xC0) != 0x80) {  // continuation bytes belong to the code point before
            ++line;
        }
    }
    measure.widestLine = std::max(measure.widestLine, line);
    return measure;
}

}  // namespace

float Text::preferredWidth() const {
    return static_cast<float>(MeasureText(_text).widestLine) * static_cast<float>(_fontSize) * 0.5f;
}

float Text::preferredHeight() const {
    return static_cast<float>(MeasureText(_text).lines) * static_cast<float>(_fontSize) * _lineSpacing;
}

void Text::Describe(json::Members<Text>& m) {
    m.Inherit<Graphic>()
        .Field("_text", &Text::_text)
        .Field("_fontSize", &Text::_fontSize)
        .Field("_lineSpacing", &Text::_lineSpacing)
        .Field("_alignment", &Text::_alignment);
}

HOUSEDAYS_COMPONENT(Text);

}  // namespace engine
