/*
 * Computes lightness, hue and saturation of float colours from their largest and smallest
 * channels, as in the HSL model. Greys leave the hue and saturation methods early, because their
 * formulas divide by a spread or sum that can be zero. The hex text is made by Color32Extensions
 * after conversion to bytes.
 */
#include "foundation/extensions/ColorExtensions.h"

#include <algorithm>

#include "foundation/extensions/Color32Extensions.h"
#include "platform/Mathf.h"
#include "platform/Random.h"

namespace Tolvar::Extensions {

engine::Color ColorExtensions::RandomColor() {
    float r = engine::Random::Range(0.0f, 1.0f);
    float g = engine::Random::Range(0.0f, 1.0f);
    float b = engine::Random::Range(0.0f, 1.0f);
    return {r, g, b, 1.0f};
}

std::string ColorExtensions::ToHex(engine::Color c) {
    return Color32Extensions::ToHex(engine::Color32(c));
}

float ColorExtensions::GetBrightness(engine::Color color) {
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    return (max + min) * 0.5f;
}

float ColorExtensions::GetHue(engine::Color color) {
    using engine::Mathf::Approximately;
    if (Approximately(color.r, color.g) && Approximately(color.g, color.b)) return 0.0f;
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    float delta = max - min;
    float hue = 0.0f;
    // The largest channel picks the sector, counted in sixths of the circle: red is 0, green 2,
    // blue 4. Pure blue gives 0 / 1 + 4 = 4, which is 240 degrees.
    if (Approximately(max, color.r)) {
        hue = (color.g - color.b) / delta;
    } else if (Approximately(max, color.g)) {
        hue = (color.b - color.r) / delta + 2.0f;
    } else if (Approximately(max, color.b)) {
        hue = (color.r - color.g) / delta + 4.0f;
    }
    hue *= 60.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -30, which becomes 330.
    if (hue < 0.0f) hue += 360.0f;
    return hue;
}

float ColorExtensions::GetSaturation(engine::Color color) {
    float max = std::max({color.r, color.g, color.b});
    float min = std::min({color.r, color.g, color.b});
    if (engine::Mathf::Approximately(max, min)) return 0.0f;
    // The divisor is the widest spread possible at this lightness. (0.5, 0, 0) gives 0.5 / 0.5 =
    // 1, and below, (1, 0.5, 0.5) gives 0.5 / (2 - 1.5) = 1.
    if ((max + min) / 2.0f <= 0.5f) return (max - min) / (max + min);
    return (max - min) / (2.0f - max - min);
}

engine::Color ColorExtensions::Shift(engine::Color c, float shift) {
    using engine::Mathf::Clamp01;
    return {Clamp01(c.r + shift), Clamp01(c.g + shift), Clamp01(c.b + shift), c.a};
}

}  // namespace Tolvar::Extensions
