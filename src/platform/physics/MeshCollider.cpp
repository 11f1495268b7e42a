/*
 * Checks and stores triangle data, and hands it out as a shape with the transform's current scale.
 */
#include "platform/physics/MeshCollider.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace engine {

bool MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    bool whole = triangles.size() % 3 == 0;
    for (int index : triangles) whole = whole && index >= 0 && index < static_cast<int>(vertices.size());
    if (!whole) {
        Log::Error("MeshCollider: the triangles of " + gameObject()->name() +
                   " do not index its vertices three by three; the mesh is not changed.");
        return false;
    }
    // Makes new data instead of editing the old, which shapes handed out earlier still share.
    // Shapes compare this pointer, so even equal contents count as a change.
    _mesh = std::make_shared<MeshData>(MeshData{std::move(vertices), std::move(triangles)});
    return true;
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    shape.mesh = _mesh;
    shape.meshScale = transform()->lossyScale();
    return shape;
}

}  // namespace engine
