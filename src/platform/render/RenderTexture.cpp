/*
 * Creates textures with CPU pixels after checking their size, and tracks the active target and the
 * pool of returned temporaries. Both sit in one RenderTargets object that the static functions
 * share through EngineService. A temporary leaves the pool while it is lent and can be lent again
 * only after ReleaseTemporary.
 */
#include "platform/render/RenderTexture.h"

#include <algorithm>
#include <vector>

#include "platform/EngineService.h"
#include "platform/Log.h"

namespace engine {
namespace {

struct RenderTargets {
    // Shared ownership keeps the active target alive until another one, or null, is set.
    std::shared_ptr<RenderTexture> active;
    std::vector<std::shared_ptr<RenderTexture>> freeTemporaries;
};

RenderTargets& Targets() {
    return EngineService<RenderTargets>::Get();
}

}  // namespace

RenderTexture* RenderTexture::active() {
    return Targets().active.get();
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
    Targets().active = std::move(texture);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, bool depthBuffer) {
    auto& pool = Targets().freeTemporaries;
    // Only an exact match is reused: a 256x256 texture with a depth buffer is not lent for a
    // request without one.
    auto found = std::find_if(pool.begin(), pool.end(), [&](const std::shared_ptr<RenderTexture>& texture) {
        return texture->width() == width && texture->height() == height &&
               texture->hasDepthBuffer() == depthBuffer;
    });
    if (found == pool.end()) return Create("Temporary", width, height, depthBuffer);
    std::shared_ptr<RenderTexture> texture = std::move(*found);
    // The moved-from slot is now null and must go, as the next search would dereference it.
    pool.erase(found);
    return texture;
}

// Null is ignored, so the result of a failed GetTemporary can be handed back too.
void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture> texture) {
    if (texture) Targets().freeTemporaries.push_back(std::move(texture));
}

std::shared_ptr<RenderTexture> RenderTexture::Create(std::string name, int width, int height,
                                                     bool depthBuffer) {
    if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
        Log::Error("RenderTexture '" + name + "': " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not a size from 1 to " + std::to_string(kMaxSize));
        return nullptr;
    }
    return std::make_shared<RenderTexture>(std::move(name), width, height, depthBuffer);
}

RenderTexture::RenderTexture(std::string name, int width, int height, bool depthBuffer)
    : Texture(std::move(name), width, height),
      _depthBuffer(depthBuffer),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

// Coordinates outside the texture give a default Color32. In a texture 4 wide, pixel 1, 2 is at
// index 2 * 4 + 1 = 9.
Color32 RenderTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                   static_cast<std::size_t>(x)];
}

}  // namespace engine
