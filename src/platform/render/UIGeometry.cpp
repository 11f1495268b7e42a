#include "platform/render/UIGeometry.h"

#include <cmath>
#include <numbers>

#include "platform/Mathf.h"

namespace engine {
namespace {

// A point of the item's rectangle by its share across (u) and up (v).
UIVertex At(const UIItem& item, float u, float v) {
    const auto& c = item.corners;  // bottom left, top left, top right, bottom right
    Vector2 bottom = Vector2::LerpUnclamped(c[0], c[3], u), top = Vector2::LerpUnclamped(c[1], c[2], u);
    return {Vector2::LerpUnclamped(bottom, top, v), {u, v}};
}

void Quad(const UIItem& item, float u0, float v0, float u1, float v1, std::vector<UIVertex>& out) {
    UIVertex a = At(item, u0, v0), b = At(item, u1, v0), c = At(item, u1, v1), d = At(item, u0, v1);
    for (const UIVertex& v : {a, b, c, a, c, d}) out.push_back(v);
}

// A pie slice around (cu, cv) from `start` turning by `sweep` radians, cut to the unit square.
void Pie(const UIItem& item, float cu, float cv, float start, float sweep, std::vector<UIVertex>& out) {
    constexpr int kSteps = 48;
    int steps =
        std::max(1, static_cast<int>(std::ceil(kSteps * std::fabs(sweep) / (2 * std::numbers::pi_v<float>))));
    auto edge = [&](float angle) {
        float dx = std::cos(angle), dy = std::sin(angle);
        // Out from the centre until the ray leaves the square.
        float t = 1e9f;
        if (dx > 1e-6f) t = std::min(t, (1 - cu) / dx);
        if (dx < -1e-6f) t = std::min(t, -cu / dx);
        if (dy > 1e-6f) t = std::min(t, (1 - cv) / dy);
        if (dy < -1e-6f) t = std::min(t, -cv / dy);
        return At(item, cu + dx * t, cv + dy * t);
    };
    UIVertex center = At(item, cu, cv);
    for (int i = 0; i < steps; ++i) {
        float a0 = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
        float a1 = start + sweep * static_cast<float>(i + 1) / static_cast<float>(steps);
        for (const UIVertex& v : {center, edge(a0), edge(a1)}) out.push_back(v);
    }
}

}  // namespace

std::vector<UIVertex> ImageTriangles(const UIItem& item) {
    std::vector<UIVertex> out;
    float amount = Mathf::Clamp01(item.fillAmount);
    if (!item.filled || amount >= 1) {
        Quad(item, 0, 0, 1, 1, out);
        return out;
    }
    if (amount <= 0) return out;
    constexpr float kPi = std::numbers::pi_v<float>;
    // Origins count from the left (or bottom) for strips, and around the square for pies.
    float direction = item.fillClockwise ? -1.0f : 1.0f;
    switch (item.fillMethod) {
        case Image::FillMethod::Horizontal:
            if (item.fillOrigin == 1) {
                Quad(item, 1 - amount, 0, 1, 1, out);
            } else {
                Quad(item, 0, 0, amount, 1, out);
            }
            break;
        case Image::FillMethod::Vertical:
            if (item.fillOrigin == 1) {
                Quad(item, 0, 1 - amount, 1, 1, out);
            } else {
                Quad(item, 0, 0, 1, amount, out);
            }
            break;
        case Image::FillMethod::Radial90: {
            // Around a corner: 0 bottom left, 1 top left, 2 top right, 3 bottom right.
            const float cu[] = {0, 0, 1, 1}, cv[] = {0, 1, 1, 0}, low[] = {0, -kPi / 2, -kPi, kPi / 2};
            int origin = std::clamp(item.fillOrigin, 0, 3);
            Pie(item, cu[origin], cv[origin], item.fillClockwise ? low[origin] + kPi / 2 : low[origin],
                direction * kPi / 2 * amount, out);
            break;
        }
        case Image::FillMethod::Radial180: {
            // Around the middle of an edge: 0 bottom, 1 left, 2 top, 3 right.
            const float cu[] = {0.5f, 0, 0.5f, 1}, cv[] = {0, 0.5f, 1, 0.5f},
                        low[] = {0, -kPi / 2, -kPi, kPi / 2};
            int origin = std::clamp(item.fillOrigin, 0, 3);
            Pie(item, cu[origin], cv[origin], item.fillClockwise ? low[origin] + kPi : low[origin],
                direction * kPi * amount, out);
            break;
        }
        case Image::FillMethod::Radial360: {
            // Around the centre, from the bottom (0), left (1), top (2) or right (3).
            const float from[] = {-kPi / 2, kPi, kPi / 2, 0};
            Pie(item, 0.5f, 0.5f, from[std::clamp(item.fillOrigin, 0, 3)], direction * 2 * kPi * amount, out);
            break;
        }
    }
    return out;
}

}  // namespace engine
