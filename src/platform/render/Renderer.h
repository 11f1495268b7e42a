#pragma once
// Draws a mesh with its materials. The world bounds are the mesh's local box carried through the
// object's placement (all parents included) and boxed again on the world axes.
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

class Renderer : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }

    Renderer() = default;
    // A copy draws with the same materials as its original, instances included, and makes instances
    // of its own on its first read of materials().
    Renderer(const Renderer& other);

    // Read and written as a whole list, one material per sub-mesh; shared with whatever else uses them
    // (the template a copy came from, other copies).
    const std::vector<MaterialPtr>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    // The first material, or null.
    MaterialPtr sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
    void SetSharedMaterial(MaterialPtr material) { SetSharedMaterials({std::move(material)}); }
    // This renderer's own instances: on the first read each shared material is replaced by a copy,
    // so that changes to them stay with this renderer. Later reads give the same instances.
    const std::vector<MaterialPtr>& materials();
    // The first own instance, or null.
    MaterialPtr material();

    // Transparent geometry is drawn by sorting layer (in the project's order), then by order in the
    // layer, then back to front.
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // A zero box at the object's position when there is no mesh.
    Bounds bounds() const;
    // The mesh this renderer draws, or null.
    virtual MeshPtr RenderedMesh() const = 0;
    // The box in local space that bounds() carries into the world: the mesh's own by default.
    virtual Bounds LocalBoxOfMesh(const Mesh& mesh) const { return mesh.bounds; }

    static void Describe(json::Members<Renderer>& m);

private:
    bool _enabled = true;
    std::vector<MaterialPtr> _materials;
    bool _ownsMaterials = false;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
};

}  // namespace engine
