#pragma once
// A CPU-readable picture of one byte per channel in the order R, G, B, A (RGBA32), rows from the
// bottom as render textures keep them. ReadPixels copies from the active render target; the raw view
// of the bytes stays valid for the texture's life, and a read-back rewrites it in place. Sizes from 1
// to RenderTexture::kMaxSize a side.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/render/Texture.h"

namespace engine {

class Texture2D : public Texture {
public:
    static constexpr int kBytesPerTexel = 4;

    // Null, with a log line, for a size outside 1..RenderTexture::kMaxSize.
    static std::shared_ptr<Texture2D> Create(std::string name, int width, int height);

    Texture2D(std::string name, int width, int height);

    // Copies `source` (pixels of RenderTexture::active()) to this texture with its corner at
    // (destX, destY). Parts outside either picture are left out; with no active target it logs and
    // copies nothing.
    void ReadPixels(Rect source, int destX, int destY);
    // Hands the written pixels on to what draws with the texture; the CPU copy is the only one here,
    // so this counts the hand-overs for readers that want to know the pixels are new.
    void Apply() { ++_version; }
    int version() const { return _version; }

    std::span<const std::uint8_t> GetRawTextureData() const { return _bytes; }
    // Transparent black outside the texture.
    Color GetPixel(int x, int y) const;

private:
    std::vector<std::uint8_t> _bytes;
    int _version = 0;
};

using Texture2DPtr = std::shared_ptr<Texture2D>;

}  // namespace engine
