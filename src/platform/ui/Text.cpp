#include "platform/ui/Text.h"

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

}  // namespace engine
