#pragma once
// The passes of full-screen shaders as C++ functions, registered by shader name: what
// Graphics::Blit runs for a material of that shader. The game registers its own when it loads
// (a registration at namespace scope in the file that writes the passes); lookups are by name and
// pass index. Passes run on the main thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color32.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

namespace engine {

class ShaderPasses {
public:
    // Writes `target` from `source`; the material is the one Blit was given.
    using Pass =
        std::function<void(const RenderTexture& source, RenderTexture& target, const Material& material)>;

    // Pass i of the shader is passes[i]. Registering a name again replaces its passes. Returns true, so
    // that a registration can initialise a namespace-scope constant.
    static bool Register(std::string shaderName, std::vector<Pass> passes);
    // Null when the shader has no such pass.
    static const Pass* Find(std::string_view shaderName, int pass);
};

// Writes every texel of `target` from the texel of `source` at the same place in the picture (the
// nearest one where the sizes differ) through `map`, a function from Color32 to Color32.
template <class Map>
void MapTexels(const RenderTexture& source, RenderTexture& target, Map map) {
    const auto& in = source.pixels();
    auto& out = target.MutablePixels();
    if (source.width() == target.width() && source.height() == target.height()) {
        for (std::size_t at = 0; at < out.size(); ++at) out[at] = map(in[at]);
        return;
    }
    const long long sw = source.width(), sh = source.height(), tw = target.width(), th = target.height();
    for (long long y = 0; y < th; ++y) {
        const long long sy = y * sh / th;
        for (long long x = 0; x < tw; ++x) {
            out[static_cast<std::size_t>(y * tw + x)] =
                map(in[static_cast<std::size_t>(sy * sw + x * sw / tw)]);
        }
    }
}

}  // namespace engine
