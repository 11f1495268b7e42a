#include "platform/render/RenderTexture.h"

#include "platform/Log.h"

namespace engine {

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

Color32 RenderTexture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return {};
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                   static_cast<std::size_t>(x)];
}

}  // namespace engine
