#pragma once
// Blurs what its camera renders: the picture goes through pass 0 of the material (a horizontal
// 5-texel box blur) into a temporary texture and through pass 1 (the same, vertical) into the
// destination.
#include <string_view>

#include "platform/Component.h"
#include "platform/json/Members.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

class PostprocessingBlur : public engine::Behaviour {
public:
    static constexpr std::string_view kBlurShader = "UI/Blur";

    // Set in the scene.
    engine::MaterialPtr PostprocessMaterial = std::make_shared<engine::Material>(std::string(kBlurShader));

    // The camera's render-image step: source and destination of the frame it drew. A missing texture
    // leaves the destination as it was.
    void OnRenderImage(const engine::RenderTexturePtr& source, const engine::RenderTexturePtr& destination);

    static void Describe(engine::json::Members<PostprocessingBlur>& m);
};
