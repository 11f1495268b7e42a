#pragma once
// Gives the mesh renderer on its object the mesh to draw.
#include "platform/Component.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
public:
    const MeshPtr& sharedMesh() const { return _mesh; }
    void SetSharedMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

    static void Describe(json::Members<MeshFilter>& m);

private:
    MeshPtr _mesh;
};

}  // namespace engine
