/*
 * Keeps a renderer's materials and sorting settings and works out its world bounds. Materials are
 * shared with other holders until materials() or material() is called, which gives this renderer
 * its own copies; SetSharedMaterials goes back to sharing. LocalToWorld, defined here too, serves
 * both the bounds and the frame's mesh items.
 */
#include "platform/render/Renderer.h"

#include "platform/Matrix4x4.h"
#include "platform/Transform.h"
#include "platform/json/ValueTraits.h"
#include "platform/render/MaterialTraits.h"

namespace engine {

void Renderer::Describe(json::Members<Renderer>& m) {
    m.Property("enabled", &Renderer::enabled, &Renderer::SetEnabled)
        .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
        .Property("sortingLayerName", &Renderer::sortingLayerName, &Renderer::SetSortingLayerName)
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder);
}

// _ownsMaterials is not copied, since the new renderer points at the same Material objects as the
// source.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      _enabled(other._enabled),
      _materials(other._materials),
      _sortingLayerName(other._sortingLayerName),
      _sortingOrder(other._sortingOrder) {}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    _materials = std::move(materials);
    _ownsMaterials = false;
}

// Copies once, and later calls return the same copies. Null entries stay null, so the slots keep
// their indices.
const std::vector<MaterialPtr>& Renderer::materials() {
    if (!_ownsMaterials) {
        for (MaterialPtr& material : _materials) {
            if (material) material = std::make_shared<Material>(*material);
        }
        _ownsMaterials = true;
    }
    return _materials;
}

MaterialPtr Renderer::material() {
    const auto& own = materials();
    return own.empty() ? nullptr : own.front();
}

Bounds Renderer::bounds() const {
    Matrix4x4 world = Matrix4x4::LocalToWorld(*transform());
    MeshPtr mesh = RenderedMesh();
    if (!mesh) return Bounds(world.translation, Vector3::zero());
    Bounds local = LocalBoxOfMesh(*mesh);
    Vector3 lo = local.min(), hi = local.max();
    Bounds box(world.MultiplyPoint3x4(lo), Vector3::zero());
    // Rotation can make any corner the outermost, so all eight are transformed. The bits of the
    // counter pick the sides: corner 5 takes high x, low y and high z. Corner 0 already started
    // the box.
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 local((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        box.Encapsulate(world.MultiplyPoint3x4(local));
    }
    return box;
}

// Subtracting the origin leaves only each axis's rotation and scale, so a scale of 2 along x gives
// a first column of length 2.
Matrix4x4 Matrix4x4::LocalToWorld(const Transform& transform) {
    Vector3 origin = transform.TransformPoint(Vector3::zero());
    return {transform.TransformPoint(Vector3::right()) - origin,
            transform.TransformPoint(Vector3::up()) - origin,
            transform.TransformPoint(Vector3::forward()) - origin, origin};
}

}  // namespace engine
