/*
 * Keeps the mesh, its blend shape weights and its local box in step: SetSharedMesh resets all
 * three, and the weight calls check their index against the shapes of the current mesh.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/render/MeshTraits.h"

namespace engine {

HOUSEDAYS_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::Describe(json::Members<SkinnedMeshRenderer>& m) {
    // The mesh goes through its setter, not straight into the field, so that loading also sizes
    // the weights and sets the box.
    m.Inherit<Renderer>()
        .Field("_rootBone", &SkinnedMeshRenderer::_rootBone)
        .Property("sharedMesh", &SkinnedMeshRenderer::sharedMesh, &SkinnedMeshRenderer::SetSharedMesh);
}

// Drops earlier weights and any box written by SetLocalBounds, so set the mesh before those.
void SkinnedMeshRenderer::SetSharedMesh(MeshPtr mesh) {
    _mesh = std::move(mesh);
    _localBounds = _mesh ? _mesh->bounds : Bounds();
    _weights.assign(_mesh ? static_cast<std::size_t>(_mesh->blendShapeCount) : 0u, 0.0f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _weights.size()) return 0;
    return _weights[static_cast<std::size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || static_cast<std::size_t>(index) >= _weights.size()) {
        // One flag serves all indices: once a missing shape 7 is logged, a missing 9 stays silent.
        if (!_warned) {
            _warned = true;
            Log::Warning("SkinnedMeshRenderer on " + gameObject()->name() + ": the mesh has no blend shape " +
                         std::to_string(index));
        }
        return;
    }
    _weights[static_cast<std::size_t>(index)] = weight;
}

}  // namespace engine
