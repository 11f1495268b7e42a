/*
 * Makes, prints, measures and lightens 8-bit colours. The three measures convert to a float colour
 * and hand over to ColorExtensions, so both colour types share one set of formulas.
 */
#include "foundation/extensions/Color32Extensions.h"

#include <algorithm>
#include <cstdio>

#include "foundation/extensions/ColorExtensions.h"
#include "platform/Random.h"

namespace Tolvar::Extensions {

engine::Color32 Color32Extensions::RandomColor() {
    auto r = static_cast<std::uint8_t>(engine::Random::Range(0, 256));
    auto g = static_cast<std::uint8_t>(engine::Random::Range(0, 256));
    auto b = static_cast<std::uint8_t>(engine::Random::Range(0, 256));
    return {r, g, b, 255};
}

std::string Color32Extensions::ToHex(engine::Color32 c) {
    // Nine characters ('#' and four pairs of hex digits) plus the closing null fill this exactly.
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

float Color32Extensions::GetBrightness(engine::Color32 color) {
    return ColorExtensions::GetBrightness(color.ToColor());
}

float Color32Extensions::GetHue(engine::Color32 color) {
    return ColorExtensions::GetHue(color.ToColor());
}

float Color32Extensions::GetSaturation(engine::Color32 color) {
    return ColorExtensions::GetSaturation(color.ToColor());
}

engine::Color32 Color32Extensions::Shift(engine::Color32 c, std::uint8_t shift) {
    auto raise = [shift](std::uint8_t channel) {
        // The sum is an int, so it can't wrap before the cap: 250 + 10 is 260 and gives 255.
        return static_cast<std::uint8_t>(std::min(255, channel + shift));
    };
    return {raise(c.r), raise(c.g), raise(c.b), c.a};
}

}  // namespace Tolvar::Extensions
