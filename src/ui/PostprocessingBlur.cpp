/*
 * Registers two CPU passes under the blur shader's name and runs them over a camera's picture.
 * Each pass averages along one axis, so two passes of five reads come close to a 5 by 5 box of 25
 * reads, differing only by rounding. OnRenderImage reaches them by index through the material,
 * with a temporary texture carrying the result of the first to the second.
 */
#include "ui/PostprocessingBlur.h"

#include <algorithm>
#include <string>

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Graphics.h"
#include "platform/render/MaterialTraits.h"
#include "platform/render/ShaderPasses.h"

HOUSEDAYS_COMPONENT(PostprocessingBlur);

namespace {

using engine::Color32;
using engine::Material;
using engine::RenderTexture;

constexpr int kRadius = 2;  // five texels: two on each side

// Each texel of the target is the mean of the five source texels around its place in the picture
// along one axis, the edge texels repeated where the row or column ends.
void BoxBlur(const RenderTexture& source, RenderTexture& target, int stepX, int stepY) {
    const auto& in = source.pixels();
    auto& out = target.MutablePixels();
    const int sw = source.width(), sh = source.height(), tw = target.width(), th = target.height();
    for (int y = 0; y < th; ++y) {
        // Nearest-texel mapping for textures of different size: row 3 of a 4-row target reads
        // around row 6 of an 8-row source. The product is taken in long long so that it cannot
        // overflow int.
        const int sy = static_cast<int>(static_cast<long long>(y) * sh / th);
        for (int x = 0; x < tw; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * sw / tw);
            int sum[4] = {0, 0, 0, 0};
            for (int k = -kRadius; k <= kRadius; ++k) {
                // At the left edge, sx = 0 with stepX = 1 reads columns 0, 0, 0, 1 and 2.
                int px = std::clamp(sx + k * stepX, 0, sw - 1), py = std::clamp(sy + k * stepY, 0, sh - 1);
                const Color32& texel = in[static_cast<std::size_t>(py * sw + px)];
                sum[0] += texel.r;
                sum[1] += texel.g;
                sum[2] += texel.b;
                sum[3] += texel.a;
            }
            constexpr int taps = 2 * kRadius + 1;
            // Adding half the divisor rounds to nearest: a total of 13 gives 15 / 5 = 3, not 2.
            // The largest total, 5 * 255 = 1275, gives 255 and still fits the byte.
            auto mean = [](int total) { return static_cast<std::uint8_t>((total + taps / 2) / taps); };
            out[static_cast<std::size_t>(y * tw + x)] =
                Color32(mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3]));
        }
    }
}

// The order of the two functions is the pass index that OnRenderImage passes to Blit: 0
// horizontal, 1 vertical.
const bool kRegistered = engine::ShaderPasses::Register(
    std::string(PostprocessingBlur::kBlurShader), {[](const RenderTexture& source, RenderTexture& target,
                                                      const Material&) { BoxBlur(source, target, 1, 0); },
                                                   [](const RenderTexture& source, RenderTexture& target,
                                                      const Material&) { BoxBlur(source, target, 0, 1); }});

}  // namespace

void PostprocessingBlur::Describe(engine::json::Members<PostprocessingBlur>& m) {
    m.Field("PostprocessMaterial", &PostprocessingBlur::PostprocessMaterial);
}

void PostprocessingBlur::OnRenderImage(const engine::RenderTexturePtr& source,
                                       const engine::RenderTexturePtr& destination) {
    if (!source || !destination) return;
    // It has the source's size, so scaling to the destination's size is left to the second pass.
    engine::RenderTexturePtr blurred = RenderTexture::GetTemporary(source->width(), source->height());
    if (!blurred) return;
    engine::Graphics::Blit(source, blurred, PostprocessMaterial, 0);
    engine::Graphics::Blit(blurred, destination, PostprocessMaterial, 1);
    RenderTexture::ReleaseTemporary(std::move(blurred));
}
