#pragma once
// Draws that come from code rather than from renderers, such as a highlight drawn over an object.
// A draw holds for the frame it was asked in only; the record is what a back end (or a test) reads.
#include <vector>

#include "platform/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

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
};

}  // namespace engine
