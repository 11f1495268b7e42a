#pragma once
// Draws a skinned mesh of its own, bent by its bones and blend shapes (weights 0 to 100).
#include <vector>

#include "platform/Ref.h"
#include "platform/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Transform> _rootBone;

    const MeshPtr& sharedMesh() const { return _mesh; }
    void SetSharedMesh(MeshPtr mesh);
    Transform* rootBone() const { return _rootBone.get(); }
    void SetRootBone(Transform* bone) { _rootBone = bone; }

    // A shape the mesh lacks reads 0 and is not set (logged once).
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // The box in the renderer's local space that its world bounds come from: the mesh's own box when the
    // mesh is set, then whatever is written (bent meshes reach past their rest pose).
    Bounds localBounds() const { return _localBounds; }
    void SetLocalBounds(Bounds bounds) { _localBounds = bounds; }

    MeshPtr RenderedMesh() const override { return _mesh; }
    Bounds LocalBoxOfMesh(const Mesh& /*mesh*/) const override { return _localBounds; }

    static void Describe(json::Members<SkinnedMeshRenderer>& m);

private:
    MeshPtr _mesh;
    Bounds _localBounds;
    std::vector<float> _weights;
    bool _warned = false;
};

}  // namespace engine
