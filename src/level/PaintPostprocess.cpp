/*
 * Registers two texel-by-texel passes under the paint shader's name during static initialisation.
 * The second reads its fade from the shader global on every run, so a changed value shows at the
 * next blit without touching the material.
 */
#include "level/PaintPostprocess.h"

#include <cmath>

#include "platform/Mathf.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderPasses.h"

namespace {

using engine::Color32;
using engine::Material;
using engine::RenderTexture;

// Rounds to nearest instead of truncating: 255 at fade 0.5 is 127.5 and gives 128. The fade must
// lie within 0..1 for the result to fit a byte.
std::uint8_t Faded(std::uint8_t channel, float fade) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(channel) * fade));
}

const bool kRegistered = engine::ShaderPasses::Register(
    kPaintPostprocessShader, {[](const RenderTexture& source, RenderTexture& target, const Material&) {
                                  engine::MapTexels(source, target, [](Color32 texel) { return texel; });
                              },
                              [](const RenderTexture& source, RenderTexture& target, const Material&) {
                                  static const int fadeId = engine::Shader::PropertyToID("_PaintFade");
                                  // A fade out of range (a tween overshooting, a value that is not a number)
                                  // would wrap bytes.
                                  float fade = engine::Shader::GetGlobalFloat(fadeId);
                                  // Clamping alone is not relied on for NaN: non-finite values
                                  // become 0, while a finite 1.02 becomes 1.
                                  fade = std::isfinite(fade) ? engine::Mathf::Clamp01(fade) : 0.0f;
                                  engine::MapTexels(source, target, [fade](Color32 texel) {
                                      return Color32(Faded(texel.r, fade), Faded(texel.g, fade),
                                                     Faded(texel.b, fade), Faded(texel.a, fade));
                                  });
                              }});

}  // namespace
