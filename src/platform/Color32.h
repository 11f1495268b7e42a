#pragma once
// RGBA colours with 8-bit channels, converted to and from float colours as the engine does.
#include <cstdint>

#include "platform/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Channels are clamped to [0, 1] and rounded to the nearest byte.
    explicit Color32(Color color)
        : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;

private:
    // Written so that NaN lands on 0 instead of reaching an undefined float-to-int conversion.
    static std::uint8_t ToByte(float channel) {
        float clamped = channel > 0.0f ? (channel < 1.0f ? channel : 1.0f) : 0.0f;
        return static_cast<std::uint8_t>(clamped * 255.0f + 0.5f);
    }
};

}  // namespace engine
