#pragma once
// A graphic that shows a string. With no fonts headless, its measured size follows a fixed rule:
// every character (code point) is half the font size wide, every line is the font size times the line
// spacing high, and the widest line gives the width. A rich text reads the style tags <color=...>,
// <b>, <i> and <size=...> (and their closing tags) as markup: they take no room and are not drawn;
// any other angle bracket is a letter.
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<Text>& m);
    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int fontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size > 0 ? size : 1; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    bool richText() const { return _richText; }
    void SetRichText(bool value) { _richText = value; }
    // The letters that show: the text without its markup when rich.
    std::string visibleText() const;
    TextAnchor alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::string _text;
    int _fontSize = 14;
    float _lineSpacing = 1;
    bool _richText = false;
    TextAnchor _alignment = TextAnchor::UpperLeft;
};

}  // namespace engine
