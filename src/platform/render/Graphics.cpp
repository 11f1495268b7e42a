/*
 * Collects mesh draws per engine and frame, and runs blits at once on the CPU. DrawMesh and
 * DrawsThisFrame both go through FrameDraws::Current, which drops the old list on the first access
 * in a new frame, so no end-of-frame call is needed. Blit chooses between a plain copy and a
 * registered shader pass.
 */
#include "platform/render/Graphics.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/ShaderPasses.h"

namespace engine {
namespace {

// The draws of one frame; the list starts empty again with each frame.
struct FrameDraws {
    std::vector<MeshDraw> draws;
    long long frame = -1;

    std::vector<MeshDraw>& Current() {
        long long now = Time::frameCount();
        if (frame != now) {
            // The list is emptied in place, so a reference kept from an earlier frame's
            // DrawsThisFrame loses its draws here.
            draws.clear();
            frame = now;
        }
        return draws;
    }
};

}  // namespace

void Graphics::DrawMesh(MeshPtr mesh, const Matrix4x4& matrix, MaterialPtr material, int layer) {
    if (!mesh) return;
    Engine::Current().Service<FrameDraws>().Current().push_back(
        {std::move(mesh), matrix, std::move(material), layer});
}

const std::vector<MeshDraw>& Graphics::DrawsThisFrame() {
    return Engine::Current().Service<FrameDraws>().Current();
}

void Graphics::Blit(const RenderTexturePtr& source, const RenderTexturePtr& target,
                    const MaterialPtr& material, int pass) {
    if (!source || !target) {
        Log::Error("Graphics::Blit needs both a source and a target texture");
        return;
    }
    if (!material) {
        MapTexels(*source, *target, [](Color32 texel) { return texel; });
    } else if (const ShaderPasses::Pass* run = ShaderPasses::Find(material->shaderName(), pass)) {
        (*run)(*source, *target, *material);
    } else {
        Log::Error("Graphics::Blit: the shader '" + material->shaderName() + "' has no pass " +
                   std::to_string(pass));
        return;
    }
    // Reached only when a copy or a pass has run, as the error branches return before it.
    target->MarkDrawn();
}

}  // namespace engine
