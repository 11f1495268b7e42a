/*
 * Keeps a picture as one flat byte array, filled by copying rows out of the active render texture
 * and read back a texel at a time. Create checks the size; the constructor takes it as given.
 * ReadPixels and GetPixel find a texel by the same sum: row times width plus column, times the
 * bytes per texel.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/render/RenderTexture.h"

namespace engine {

static_assert(sizeof(Color32) == Texture2D::kBytesPerTexel, "render texture pixels are copied as bytes");

std::shared_ptr<Texture2D> Texture2D::Create(std::string name, int width, int height) {
    if (width < 1 || height < 1 || width > RenderTexture::kMaxSize || height > RenderTexture::kMaxSize) {
        Log::Error("Texture2D '" + name + "': " + std::to_string(width) + "x" + std::to_string(height) +
                   " is not a size from 1 to " + std::to_string(RenderTexture::kMaxSize));
        return nullptr;
    }
    return std::make_shared<Texture2D>(std::move(name), width, height);
}

// Each factor is widened before multiplying, so the byte count is not computed in int. The bytes
// start at zero, so a new texture reads as transparent black.
Texture2D::Texture2D(std::string name, int width, int height)
    : Texture(std::move(name), width, height),
      _bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kBytesPerTexel) {}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    const RenderTexture* from = RenderTexture::active();
    if (!from) {
        Log::Error("Texture2D '" + name() + "': ReadPixels with no active render texture to read from");
        return;
    }
    // Whole texels only; a rectangle from a file or a camera may be fractional or not finite.
    auto whole = [](float value) {
        // Floor rather than truncation, so -0.5 becomes -1. An infinite or NaN width or height
        // becomes 0, and nothing is copied.
        return std::isfinite(value) ? static_cast<long long>(std::floor(value)) : 0;
    };
    long long x0 = whole(source.x), y0 = whole(source.y);
    long long columns = whole(source.width), rows = whole(source.height);
    // Clip against both pictures.
    long long skipX = std::max({0LL, -x0, -static_cast<long long>(destX)});
    long long skipY = std::max({0LL, -y0, -static_cast<long long>(destY)});
    // With x0 = -2, a width of 10, destX 0 and both pictures 64 wide, skipX is 2 and columns is
    // min(10, 66, 64) - 2 = 8: source columns 0 to 7 land in 2 to 9.
    columns = std::min({columns, from->width() - x0, width() - static_cast<long long>(destX)}) - skipX;
    rows = std::min({rows, from->height() - y0, height() - static_cast<long long>(destY)}) - skipY;
    if (columns <= 0 || rows <= 0) return;
    const std::vector<Color32>& pixels = from->pixels();
    for (long long row = 0; row < rows; ++row) {
        long long sy = y0 + skipY + row, dy = destY + skipY + row;
        const Color32* in = pixels.data() + sy * from->width() + x0 + skipX;
        std::uint8_t* out = _bytes.data() + (dy * width() + destX + skipX) * kBytesPerTexel;
        std::memcpy(out, in, static_cast<std::size_t>(columns) * kBytesPerTexel);
    }
}

Color Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return Color(0, 0, 0, 0);
    const std::uint8_t* texel =
        _bytes.data() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) + static_cast<std::size_t>(x)) *
            kBytesPerTexel;
    return Color::FromBytes(texel[0], texel[1], texel[2], texel[3]);
}

}  // namespace engine
