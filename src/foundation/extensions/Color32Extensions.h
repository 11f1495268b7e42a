#pragma once
// Helpers on 8-bit colours: random colours, channel setters, packing into 32 bits, hex text,
// brightness, hue, saturation and shifting.
#include <cstdint>
#include <string>

#include "platform/Color32.h"

namespace Tolvar::Extensions {

struct Color32Extensions {
    // Red, green and blue each random in [0, 256); opaque.
    static engine::Color32 RandomColor();

    // A new colour from the four values; `c` is not read.
    static engine::Color32 Set(engine::Color32 /*c*/, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                               std::uint8_t a) {
        return {r, g, b, a};
    }
    static engine::Color32 SetR(engine::Color32 c, std::uint8_t r) { return {r, c.g, c.b, c.a}; }
    static engine::Color32 SetG(engine::Color32 c, std::uint8_t g) { return {c.r, g, c.b, c.a}; }
    static engine::Color32 SetB(engine::Color32 c, std::uint8_t b) { return {c.r, c.g, b, c.a}; }
    static engine::Color32 SetA(engine::Color32 c, std::uint8_t a) { return {c.r, c.g, c.b, a}; }

    // Alpha in the top byte, then red, green and blue.
    static std::uint32_t ToUInt(engine::Color32 color) {
        return (std::uint32_t{color.a} << 24) | (std::uint32_t{color.r} << 16) |
               (std::uint32_t{color.g} << 8) | std::uint32_t{color.b};
    }
    static engine::Color32 ToColor32(std::uint32_t color) {
        return {static_cast<std::uint8_t>(color >> 16), static_cast<std::uint8_t>(color >> 8),
                static_cast<std::uint8_t>(color), static_cast<std::uint8_t>(color >> 24)};
    }

    // "#RRGGBBAA" in upper-case hex.
    static std::string ToHex(engine::Color32 c);

    static float GetBrightness(engine::Color32 color);
    static float GetHue(engine::Color32 color);
    static float GetSaturation(engine::Color32 color);

    // Red, green and blue each raised by `shift` and kept at most 255; alpha kept.
    static engine::Color32 Shift(engine::Color32 c, std::uint8_t shift);
};

}  // namespace Tolvar::Extensions
