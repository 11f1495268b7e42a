/*
 * Draws whatever mesh the object's filter holds at the moment of asking, so a changed mesh needs
 * no notice; without a filter there is none.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/MeshFilter.h"

namespace engine {

HOUSEDAYS_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(json::Members<MeshRenderer>& m) {
    m.Inherit<Renderer>();
}

MeshPtr MeshRenderer::RenderedMesh() const {
    auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh() : nullptr;
}

}  // namespace engine
