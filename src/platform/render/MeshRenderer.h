#pragma once
// Draws the mesh of the mesh filter on its object.
#include "platform/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    MeshPtr RenderedMesh() const override;

    static void Describe(json::Members<MeshRenderer>& m);
};

}  // namespace engine
