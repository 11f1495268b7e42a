#pragma once
// A picture a camera draws into, kept as CPU pixels (rows from the bottom, as a camera's viewport
// counts them) so the game can read what was drawn. Sizes from 1 to 4096 pixels a side. One render
// texture of the current engine is the active target that Texture2D::ReadPixels reads from, and
// temporaries are lent out from a pool of the current engine for the length of a few draws.
#include <memory>
#include <vector>

#include "platform/Color32.h"
#include "platform/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
public:
    static constexpr int kMaxSize = 4096;

    // Null, with a log line, for a size outside 1..kMaxSize.
    static std::shared_ptr<RenderTexture> Create(std::string name, int width, int height,
                                                 bool depthBuffer = true);

    RenderTexture(std::string name, int width, int height, bool depthBuffer);

    // The target that reads come from; null for the screen (which has no pixels headless).
    static RenderTexture* active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    // A texture of the size from the pool (one given back earlier, else a new one, with whatever pixels
    // it last held); null, with a log line, for a bad size. Give it back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, bool depthBuffer = false);
    static void ReleaseTemporary(std::shared_ptr<RenderTexture> texture);

    bool hasDepthBuffer() const { return _depthBuffer; }
    // Counts up each time a camera draws into it, so a reader knows the pixels are new.
    int version() const { return _version; }

    Color32 GetPixel(int x, int y) const;
    const std::vector<Color32>& pixels() const { return _pixels; }
    std::vector<Color32>& MutablePixels() { return _pixels; }
    std::vector<float>& DepthScratch() { return _depth; }
    void MarkDrawn() { ++_version; }

private:
    bool _depthBuffer;
    int _version = 0;
    std::vector<Color32> _pixels;
    std::vector<float> _depth;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
