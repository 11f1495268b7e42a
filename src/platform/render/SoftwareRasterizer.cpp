/*
 * Rasterises one camera pass: clear, opaque items, transparent items, then paint stamps on top.
 * Each triangle gets its normal and single colour in world space, is cut at the depth planes in
 * camera space, and is filled as a fan in target pixels, with row 0 at the bottom. Colour and
 * depth are parallel arrays indexed by y * width + x. Items are drawn in the order the pass lists
 * them, so blending relies on that list being sorted already.
 */
#include "platform/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>

#include "platform/Mathf.h"

namespace engine {
namespace {

// One point in two spaces; clipping must move both by the same share.
struct ViewVertex {
    Vector3 view;  // camera space: x right, y up, z forward
    Vector3 world;
};

// Camera space to target pixels, with the view distance as z.
Vector3 Project(const CameraPass& pass, Vector3 v) {
    float x, y;
    if (pass.orthographic) {
        x = v.x / (pass.orthographicSize * pass.aspect);
        y = v.y / pass.orthographicSize;
    } else {
        // Half the view's height at distance 1. With a 90 degree field of view, aspect 1 and a
        // viewport 100 wide at 0, the point (1, 0, 2) gives x = 1 / (2 * 1) = 0.5, which lands on
        // pixel 75. The division needs z above zero, so points are clipped at the near plane
        // first.
        float tanHalf = std::tan(pass.fieldOfView * 0.5f * Mathf::Deg2Rad);
        x = v.x / (v.z * tanHalf * pass.aspect);
        y = v.y / (v.z * tanHalf);
    }
    return {pass.viewport.x + (x * 0.5f + 0.5f) * pass.viewport.width,
            pass.viewport.y + (y * 0.5f + 0.5f) * pass.viewport.height, v.z};
}

// Cuts a triangle at the near and far planes (at most a pentagon comes out).
std::vector<ViewVertex> ClipToDepth(const CameraPass& pass, std::vector<ViewVertex> polygon) {
    // The near plane cuts first, and the far plane then cuts what is left. A triangle with one
    // corner before the near plane keeps two corners and gains two crossings, so it becomes a
    // quad.
    for (int side = 0; side < 2; ++side) {
        auto inside = [&](const ViewVertex& v) {
            return side == 0 ? v.view.z >= pass.nearClip : v.view.z <= pass.farClip;
        };
        float plane = side == 0 ? pass.nearClip : pass.farClip;
        std::vector<ViewVertex> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const ViewVertex& a = polygon[i];
            const ViewVertex& b = polygon[(i + 1) % polygon.size()];
            if (inside(a)) kept.push_back(a);
            if (inside(a) != inside(b)) {
                // The share of the way from a to b at which the edge meets the plane: from z 1 to
                // z 3 with the plane at 2 it is 0.5. The divisor is not zero, because the ends lie
                // on different sides.
                float t = (plane - a.view.z) / (b.view.z - a.view.z);
                kept.push_back({Vector3::Lerp(a.view, b.view, t), Vector3::Lerp(a.world, b.world, t)});
            }
        }
        polygon = std::move(kept);
        if (polygon.size() < 3) return {};
    }
    return polygon;
}

// Twice the signed area of a, b and the point: positive when the point lies left of the line from
// a to b. For (0, 0), (4, 0) and the point (1, 2) it is 8.
float Edge(Vector3 a, Vector3 b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

void FillTriangle(const CameraPass& pass, RenderTexture& target, Vector3 a, Vector3 b, Vector3 c, Color color,
                  bool blend) {
    float area = Edge(a, b, c.x, c.y);
    // A triangle seen edge-on covers no pixels, and the weights below divide by this area.
    if (std::fabs(area) < 1e-8f) return;
    int width = target.width(), height = target.height();
    Rect view = pass.viewport;
    // Bounds are clamped as floats first: a degenerate camera can put a corner at infinity.
    auto clampTo = [](float value, float lo, float hi) {
        return std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
    };
    float left = std::max(0.0f, view.x), bottom = std::max(0.0f, view.y);
    float right = std::min(static_cast<float>(width), view.x + view.width);
    float top = std::min(static_cast<float>(height), view.y + view.height);
    if (!(std::isfinite(a.x + a.y + b.x + b.y + c.x + c.y))) return;
    int x0 = static_cast<int>(std::floor(clampTo(std::min({a.x, b.x, c.x}), left, right)));
    // The last column the triangle reaches: a largest x of 7.2 gives 7, and exactly 7 gives 6.
    int x1 = static_cast<int>(std::ceil(clampTo(std::max({a.x, b.x, c.x}), left, right))) - 1;
    int y0 = static_cast<int>(std::floor(clampTo(std::min({a.y, b.y, c.y}), bottom, top)));
    int y1 = static_cast<int>(std::ceil(clampTo(std::max({a.y, b.y, c.y}), bottom, top))) - 1;
    // A partly covered last column is left out, just as the clear leaves it out: a right edge at
    // 10.5 ends at column 9.
    x1 = std::min(x1, static_cast<int>(right) - 1);
    y1 = std::min(y1, static_cast<int>(top) - 1);
    auto& pixels = target.MutablePixels();
    auto& depth = target.DepthScratch();
    Color32 solid(color);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // Each corner's weight at the pixel's centre. Dividing by the signed area makes the
            // weights positive inside for either winding, so both faces fill alike.
            float w0 = Edge(b, c, px, py) / area, w1 = Edge(c, a, px, py) / area,
                  w2 = Edge(a, b, px, py) / area;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            float z = w0 * a.z + w1 * b.z + w2 * c.z;
            std::size_t at =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
            // Only a strictly nearer surface passes; at equal depth the one drawn first stays.
            if (target.hasDepthBuffer() && z >= depth[at]) continue;
            // Blended pixels are tested against the depth but do not write it, so one transparent
            // surface never hides another. Mixing towards alpha 1 keeps an opaque pixel opaque,
            // and brings an empty one to alpha 0.25 for a colour of alpha 0.25.
            if (blend) {
                Color under = pixels[at].ToColor();
                pixels[at] = Color32(Color::Lerp(under, Color(color.r, color.g, color.b, 1), color.a));
            } else {
                pixels[at] = solid;
                if (target.hasDepthBuffer()) depth[at] = z;
            }
        }
    }
}

void DrawItem(const CameraPass& pass, RenderTexture& target, const MeshItem& item, bool blend) {
    Quaternion toView = Quaternion::Inverse(pass.rotation);
    const auto& vertices = item.geometry->vertices;
    const auto& indices = item.geometry->indices;
    // Leftover indices that make no full triangle are ignored: seven indices draw two triangles.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::vector<ViewVertex> triangle;
        for (std::size_t k = 0; k < 3; ++k) {
            Vector3 world = item.matrix.MultiplyPoint3x4(vertices[indices[i + k]].position);
            triangle.push_back({toView * (world - pass.position), world});
        }
        Vector3 normal =
            Vector3::Cross(triangle[1].world - triangle[0].world, triangle[2].world - triangle[0].world);
        // The cross product's length is twice the triangle's area; one close to zero gives no
        // usable direction to normalise.
        if (normal.sqrMagnitude() < 1e-20f) continue;
        // Faces are drawn from both sides, lit on the side that faces the camera.
        normal = normal.normalized();
        if (Vector3::Dot(normal, triangle[0].world - pass.position) > 0) normal = -normal;
        Vector3 center = (triangle[0].world + triangle[1].world + triangle[2].world) * (1.0f / 3);
        // Shaded once at the centre of the whole triangle, before clipping, so the cut pieces
        // share one colour and the planes do not change it.
        Color color = ShadeSurface(pass, item, center, normal);
        auto polygon = ClipToDepth(pass, std::move(triangle));
        // A fan around corner 0: a pentagon gives 0-1-2, 0-2-3 and 0-3-4, and an empty polygon
        // gives nothing.
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k) {
            FillTriangle(pass, target, Project(pass, polygon[0].view), Project(pass, polygon[k].view),
                         Project(pass, polygon[k + 1].view), color, blend);
        }
    }
}

// Worked out as int, so that the sum stops at the ends instead of wrapping: 250 + 10 gives 255,
// and 5 - 10 gives 0.
std::uint8_t Stamped(std::uint8_t texel, std::uint8_t value, bool erase) {
    int result = erase ? texel - value : texel + value;
    return static_cast<std::uint8_t>(std::clamp(result, 0, 255));
}

// The texels whose centres lie within the disc, as the camera sees its centre and radius.
void StampDisc(const CameraPass& pass, RenderTexture& target, const PaintStamp& stamp) {
    Vector3 view = Quaternion::Inverse(pass.rotation) * (stamp.position - pass.position);
    // The centre alone decides: a disc reaching across a depth plane is drawn whole or not at all.
    // Stamps take no depth test either, so geometry in front does not hide them.
    if (view.z < pass.nearClip || view.z > pass.farClip) return;
    float halfHeight = pass.orthographic ? pass.orthographicSize
                                         : view.z * std::tan(pass.fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 centre = Project(pass, view);
    // World units to pixels at the centre's distance: radius 1 with a half height of 5 and a
    // viewport 100 high gives 10 pixels.
    float radius = stamp.radius / halfHeight * 0.5f * pass.viewport.height;
    // Written as a negation so that a NaN radius is turned away along with zero and negative ones.
    if (!(radius > 0) || !std::isfinite(radius + centre.x + centre.y)) return;
    Rect view2d = pass.viewport;
    float left = std::max({0.0f, view2d.x, centre.x - radius});
    float right = std::min({static_cast<float>(target.width()), view2d.x + view2d.width, centre.x + radius});
    float bottom = std::max({0.0f, view2d.y, centre.y - radius});
    float top = std::min({static_cast<float>(target.height()), view2d.y + view2d.height, centre.y + radius});
    if (left >= right || bottom >= top) return;
    auto& pixels = target.MutablePixels();
    int width = target.width();
    for (int y = static_cast<int>(bottom); y < static_cast<int>(std::ceil(top)); ++y) {
        for (int x = static_cast<int>(left); x < static_cast<int>(std::ceil(right)); ++x) {
            float dx = static_cast<float>(x) + 0.5f - centre.x, dy = static_cast<float>(y) + 0.5f - centre.y;
            if (dx * dx + dy * dy > radius * radius) continue;
            Color32& texel = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                    static_cast<std::size_t>(x)];
            // Stamps add to or take from what is there, so overlapping ones build up channel by
            // channel.
            texel = Color32(
                Stamped(texel.r, stamp.value.r, stamp.erase), Stamped(texel.g, stamp.value.g, stamp.erase),
                Stamped(texel.b, stamp.value.b, stamp.erase), Stamped(texel.a, stamp.value.a, stamp.erase));
        }
    }
}

}  // namespace

Color ShadeSurface(const CameraPass& pass, const MeshItem& item, Vector3 position, Vector3 normal) {
    if (item.shader == ShaderKind::Unlit) {
        return Color(item.color.r + item.emission.r, item.color.g + item.emission.g,
                     item.color.b + item.emission.b, item.color.a);
    }
    Color light = pass.ambient;
    for (const LightItem& source : pass.lights) {
        // A directional light shines the same way everywhere; the others are measured from the
        // shaded point.
        Vector3 toLight =
            source.type == LightType::Directional ? -source.direction : source.position - position;
        float distance = toLight.magnitude();
        // A light right at the point has no direction, and the next line would divide by zero.
        if (distance < 1e-6f) continue;
        // Surfaces turned away get nothing; without the floor at zero they would take light away.
        float share = std::max(0.0f, Vector3::Dot(normal, toLight * (1 / distance))) * source.intensity;
        // Point lights fade in a straight line to nothing at their range: range 10 at distance 4
        // leaves 0.6. The small minimum keeps a zero range from dividing by zero.
        if (source.type == LightType::Point)
            share *= Mathf::Clamp01(1 - distance / std::max(source.range, 1e-3f));
        light.r += source.color.r * share;
        light.g += source.color.g * share;
        light.b += source.color.b * share;
    }
    return Color(item.color.r * light.r + item.emission.r, item.color.g * light.g + item.emission.g,
                 item.color.b * light.b + item.emission.b, item.color.a);
}

void RasterizeCameraPass(const CameraPass& pass, RenderTexture& target) {
    auto& pixels = target.MutablePixels();
    auto& depth = target.DepthScratch();
    // Infinity lets the first surface at each pixel pass. Without a depth clear, the depths of an
    // earlier pass stay and still hide what lies behind them, unless the sizes no longer match.
    if (pass.clearDepthBuffer || depth.size() != pixels.size())
        depth.assign(pixels.size(), std::numeric_limits<float>::infinity());
    Color32 clear(pass.clearColor);
    int width = target.width();
    // Only the viewport's colour is cleared, so cameras sharing a target keep their own parts of
    // it; the depth reset above covers the whole target.
    for (int y = std::max(0, static_cast<int>(pass.viewport.y));
         pass.clearColorBuffer &&
         y < std::min(target.height(), static_cast<int>(pass.viewport.y + pass.viewport.height));
         ++y) {
        for (int x = std::max(0, static_cast<int>(pass.viewport.x));
             x < std::min(width, static_cast<int>(pass.viewport.x + pass.viewport.width)); ++x) {
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = clear;
        }
    }
    // Opaque items fill the depth first, so that transparent ones behind them are rejected.
    for (const MeshItem& item : pass.opaque) DrawItem(pass, target, item, false);
    for (const MeshItem& item : pass.transparent) DrawItem(pass, target, item, true);
    for (const PaintStamp& stamp : pass.stamps) StampDisc(pass, target, stamp);
    target.MarkDrawn();
}

}  // namespace engine
