/*
 * Estimates the size of a text from its line and character counts, without any font. A rich text
 * first passes through visibleText, which drops the style tags, so markup adds nothing to the
 * size; the preferred width and height then scale the counts by font size.
 */
#include "platform/ui/Text.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {
namespace {

struct Measure {
    int lines = 0;
    int widestLine = 0;  // in code points
};

Measure MeasureText(const std::string& text) {
    Measure measure;
    if (text.empty()) return measure;
    // A text that is not empty has one line more than it has newlines, so "a\n" counts as two; an
    // empty text has none and measures 0 by 0.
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
    // The last line has no newline to trigger the comparison inside the loop.
    measure.widestLine = std::max(measure.widestLine, line);
    return measure;
}

// The length of the style tag that starts `rest`, or 0 when `rest` does not start with one.
std::size_t StyleTagLength(std::string_view rest) {
    static constexpr std::array<std::string_view, 6> kPlain = {"<b>",  "<i>",      "</b>",
                                                               "</i>", "</color>", "</size>"};
    for (std::string_view tag : kPlain) {
        if (rest.starts_with(tag)) return tag.size();
    }
    for (std::string_view opening : {std::string_view("<color="), std::string_view("<size=")}) {
        if (!rest.starts_with(opening)) continue;
        // The value must be non-empty and reach its '>' before another '<'. "<size=20>" closes at
        // index 8 and gives 9, while "<size=>" and "<color=<b>" give 0.
        std::size_t close = rest.find_first_of("<>", opening.size());
        if (close != std::string_view::npos && rest[close] == '>' && close > opening.size()) return close + 1;
    }
    return 0;
}

// A plain text is measured in place; only a rich one is copied without its markup.
Measure MeasureOf(const Text& text) {
    return text.richText() ? MeasureText(text.visibleText()) : MeasureText(text.text());
}

}  // namespace

std::string Text::visibleText() const {
    if (!_richText) return _text;
    std::string visible;
    visible.reserve(_text.size());
    std::string_view rest = _text;
    while (!rest.empty()) {
        if (std::size_t tag = StyleTagLength(rest)) {
            rest.remove_prefix(tag);
        } else {
            // Copying single bytes keeps UTF-8 intact, because no byte of a multi-byte character
            // equals '<'.
            visible += rest.front();
            rest.remove_prefix(1);
        }
    }
    return visible;
}

float Text::preferredWidth() const {
    // Four characters at font size 14 are 4 * 14 * 0.5 = 28 wide.
    return static_cast<float>(MeasureOf(*this).widestLine) * static_cast<float>(_fontSize) * 0.5f;
}

float Text::preferredHeight() const {
    return static_cast<float>(MeasureOf(*this).lines) * static_cast<float>(_fontSize) * _lineSpacing;
}

void Text::Describe(json::Members<Text>& m) {
    m.Inherit<Graphic>()
        .Field("_text", &Text::_text)
        .Field("_fontSize", &Text::_fontSize)
        .Field("_lineSpacing", &Text::_lineSpacing)
        .Field("_richText", &Text::_richText)
        .Field("_alignment", &Text::_alignment);
}

HOUSEDAYS_COMPONENT(Text);

}  // namespace engine
