/*
 * Types one text over another by cutting both at letter boundaries. Startup reads the old text and
 * indexes where the letters of both begin; each render then joins the typed front of the new text
 * to the untyped rest of the old one and hands the result to the setter.
 */
#include "platform/tween/TweenText.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {
namespace {

// Where each letter of a UTF-8 text begins, and the text's end last. A stray continuation byte counts
// with the letter before it, so broken text is typed in pieces, never cut inside a letter.
std::vector<std::size_t> LetterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have 10 as their top two bits. For "aé", stored in three bytes,
        // the starts are 0 and 1, and the end is 3.
        bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (!continuation || starts.empty()) starts.push_back(i);
    }
    // The closing entry makes the letter count size() - 1, which is 0 for an empty text.
    starts.push_back(text.size());
    return starts;
}

class TextTweener final : public detail::TweenCore {
public:
    std::function<std::string()> getter;
    std::function<void(std::string)> setter;
    std::string to;
    float duration = 0;

    float LoopDuration() const override { return duration; }
    void Startup() override {
        _from = getter();
        _fromStarts = LetterStarts(_from);
        _toStarts = LetterStarts(to);
    }
    void Render(float position, int, bool) override {
        float progress = std::clamp(Eased(duration > 0 ? position / duration : 1.0f), 0.0f, 1.0f);
        std::size_t fromLetters = _fromStarts.size() - 1;
        std::size_t toLetters = _toStarts.size() - 1;
        // Counts over the longer text, so that leftover old letters are typed away too. Going from
        // "hello" to "hi", progress 0.5 rounds 2.5 up to 3 and shows "hi" followed by "lo".
        auto typed = static_cast<std::size_t>(
            std::lround(progress * static_cast<float>(std::max(fromLetters, toLetters))));
        std::string shown = to.substr(0, _toStarts[std::min(typed, toLetters)]);
        if (typed < fromLetters) shown += _from.substr(_fromStarts[typed]);
        setter(std::move(shown));
    }
    void ShowStart() override { Render(0, 0, false); }
    void Release() override {
        TweenCore::Release();
        // Emptying the functions lets go of whatever they captured.
        getter = {};
        setter = {};
    }

private:
    std::string _from;
    std::vector<std::size_t> _fromStarts, _toStarts;
};

}  // namespace

namespace detail {

Tween TypeText(std::function<std::string()> getter, std::function<void(std::string)> setter, std::string end,
               float duration) {
    // Calling an empty std::function throws, so both are checked before the tween exists.
    if (!getter || !setter) {
        Log::Error("A text tween needs both a getter and a setter.");
        return {};
    }
    auto core = std::make_shared<TextTweener>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->to = std::move(end);
    core->duration = duration > 0 ? duration : 0;
    return Tweens::Register(std::move(core));
}

}  // namespace detail
}  // namespace engine
