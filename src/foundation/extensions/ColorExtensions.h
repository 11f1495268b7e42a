#pragma once
// Helpers on float colours: random colours, channel setters, hex text, brightness, hue, saturation
// and shifting.
#include <string>

#include "platform/Color.h"

namespace Tolvar::Extensions {

struct ColorExtensions {
    // Red, green and blue each random in [0, 1]; opaque.
    static engine::Color RandomColor();

    // A new colour from the four values; `c` is not read.
    static engine::Color Set(engine::Color /*c*/, float r, float g, float b, float a) { return {r, g, b, a}; }
    static engine::Color SetR(engine::Color c, float r) { return {r, c.g, c.b, c.a}; }
    static engine::Color SetG(engine::Color c, float g) { return {c.r, g, c.b, c.a}; }
    static engine::Color SetB(engine::Color c, float b) { return {c.r, c.g, b, c.a}; }
    static engine::Color SetA(engine::Color c, float a) { return {c.r, c.g, c.b, a}; }

    // "#RRGGBBAA" in upper-case hex, from the colour's bytes.
    static std::string ToHex(engine::Color c);

    static float GetBrightness(engine::Color color);
    // Degrees in [0, 360); 0 for greys.
    static float GetHue(engine::Color color);
    static float GetSaturation(engine::Color color);

    // Red, green and blue each moved by `shift` and kept in [0, 1]; alpha kept.
    static engine::Color Shift(engine::Color c, float shift);
};

}  // namespace Tolvar::Extensions
