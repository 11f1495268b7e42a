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

Bounds Renderer::bounds() const {
    Matrix4x4 world = Matrix4x4::LocalToWorld(*transform());
    MeshPtr mesh = RenderedMesh();
    if (!mesh) return Bounds(world.translation, Vector3::zero());
    Vector3 lo = mesh->bounds.min(), hi = mesh->bounds.max();
    Bounds box(world.MultiplyPoint3x4(lo), Vector3::zero());
    for (int corner = 1; corner < 8; ++corner) {
        Vector3 local((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        box.Encapsulate(world.MultiplyPoint3x4(local));
    }
    return box;
}

Matrix4x4 Matrix4x4::LocalToWorld(const Transform& transform) {
    Vector3 origin = transform.TransformPoint(Vector3::zero());
    return {transform.TransformPoint(Vector3::right()) - origin,
            transform.TransformPoint(Vector3::up()) - origin,
            transform.TransformPoint(Vector3::forward()) - origin, origin};
}

}  // namespace engine
