/*
 * Converts between RGB and hue, saturation and value, clamping inputs to [0, 1] first. Both
 * directions split the hue circle into six parts, each led by one channel.
 */
#include "platform/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::HSVToRGB(float hue, float saturation, float value) {
    float h = Mathf::Clamp01(hue) * 6.0f;
    float s = Mathf::Clamp01(saturation);
    float v = Mathf::Clamp01(value);
    // Six sectors of the colour wheel; hue 1 wraps to red like hue 0.
    int sector = static_cast<int>(std::floor(h)) % 6;
    // The position within the sector. Hue 0.25 gives h = 1.5, so sector 1 and f = 0.5; at full
    // saturation and value the result is {0.5, 1, 0}.
    float f = h - std::floor(h);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

void Color::RGBToHSV(Color color, float& hue, float& saturation, float& value) {
    float r = Mathf::Clamp01(color.r), g = Mathf::Clamp01(color.g), b = Mathf::Clamp01(color.b);
    float max = std::max({r, g, b});
    float delta = max - std::min({r, g, b});
    value = max;
    saturation = max > 0 ? delta / max : 0.0f;
    if (delta <= 0) {
        hue = 0;
        return;
    }
    // The largest channel picks the base angle. {1, 0, 0.5} gives -0.5 sixths, which wraps to
    // about 0.917.
    float sixths = max == r ? (g - b) / delta : max == g ? 2 + (b - r) / delta : 4 + (r - g) / delta;
    hue = sixths < 0 ? sixths / 6 + 1 : sixths / 6;
}

}  // namespace engine
