#pragma once
// A text typed letter by letter: from what it shows when the tween begins to `end`, each letter of `end`
// in turn taking the place of the letter that stood there, so a longer old text is typed over and its
// rest is gone by the end. Letters are the code points of UTF-8 text; the text is plain: no markup is
// read and no letters are scrambled. Eased as usual; an overshooting ease types no letter beyond the
// last and none before the first.
//   a text: std::string text() const (or a reference to one);  void SetText(std::string);
#include <concepts>
#include <functional>
#include <string>
#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenShortcuts.h"

namespace engine {

template <class T>
concept TextTweenable = requires(T& t, const T& c) {
    { c.text() } -> std::convertible_to<std::string>;
    t.SetText(std::string{});
};

namespace detail {
Tween TypeText(std::function<std::string()> getter, std::function<void(std::string)> setter, std::string end,
               float duration);
}  // namespace detail

template <TextTweenable T>
Tween DOText(T* text, std::string end, float duration) {
    if (!detail::CheckTweenTarget(text)) return {};
    return detail::TypeText([text] { return std::string(text->text()); },
                            [text](std::string shown) { text->SetText(std::move(shown)); }, std::move(end),
                            duration)
        .SetTarget(text);
}

}  // namespace engine
