#pragma once
// Draws that come from code rather than from renderers, such as a highlight drawn over an object.
// A draw holds for the frame it was asked in only; the record is what a back end (or a test) reads.
// Blits are the exception: they run at once, on the CPU pixels of render textures.
#include <vector>

#include "platform/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"

namespace engine {

struct MeshDraw {
    MeshPtr mesh;
    Matrix4x4 matrix;
    MaterialPtr material;
    int layer = 0;
};

class Graphics {
public:
    static void DrawMesh(MeshPtr mesh, const Matrix4x4& matrix, MaterialPtr material, int layer);
    // The draws asked for in the current frame, in order.
    static const std::vector<MeshDraw>& DrawsThisFrame();

    // Redraws the whole of `target` from `source` through pass `pass` of the material's shader (its
    // ShaderPasses entry), or copies it with no material. A missing texture, or a shader without that
    // pass, logs an error and leaves the target as it was.
    static void Blit(const RenderTexturePtr& source, const RenderTexturePtr& target,
                     const MaterialPtr& material = nullptr, int pass = 0);
};

}  // namespace engine
