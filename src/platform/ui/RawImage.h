#pragma once
// A graphic that shows a texture as it is (a render texture of 3D items, ...), or part of it.
#include "platform/Bounds.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<RawImage>& m);
    const TexturePtr& texture() const { return _texture; }
    void SetTexture(TexturePtr texture) { _texture = std::move(texture); }
    // The part of the texture shown, in texture units (0..1).
    Rect uvRect() const { return _uvRect; }
    void SetUvRect(Rect rect) { _uvRect = rect; }

private:
    TexturePtr _texture;
    Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
