/*
 * Turns the colliders under a root into one list of world-space triangles. CollectNavMeshGeometry
 * filters the colliders and hands boxes to AddBox and meshes to AddMesh; other shapes add nothing.
 * Both end in AddTriangle, which stores corners in the order given, so the winding has to be
 * settled before it is called.
 */
#include "platform/navigation/NavMeshGeometry.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"

namespace engine {
namespace {

// Two triangles of a box face, wound so that their normal is `outward`.
void AddFace(NavMeshGeometry& geometry, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    // Swapping b and d reverses the loop a, b, c, d but keeps the diagonal a-c that both triangles
    // share, so one test settles the winding of both.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0) std::swap(b, d);
    geometry.AddTriangle(a, b, c);
    geometry.AddTriangle(a, c, d);
}

void AddBox(NavMeshGeometry& geometry, const Collider& collider, const ColliderShape& shape) {
    Vector3 center = collider.WorldCenter();
    Quaternion rotation = collider.transform()->rotation();
    // Each axis is as long as half the box in its direction. No scale is applied here, unlike in
    // AddMesh, so halfExtents is taken to be in world size already.
    Vector3 axes[3] = {rotation * Vector3::right() * shape.halfExtents.x,
                       rotation * Vector3::up() * shape.halfExtents.y,
                       rotation * Vector3::forward() * shape.halfExtents.z};
    // Each face: its axis and side, and the two axes that span it.
    for (int axis = 0; axis < 3; ++axis) {
        // Axis 1, for example, is spanned by axes 2 and 0. The four corners below run around the
        // face in order, as AddFace needs for its diagonal.
        Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
        for (float side : {-1.0f, 1.0f}) {
            Vector3 middle = center + axes[axis] * side;
            AddFace(geometry, middle - u - v, middle + u - v, middle + u + v, middle - u + v,
                    axes[axis] * side);
        }
    }
}

void AddMesh(NavMeshGeometry& geometry, const Collider& collider, const ColliderShape& shape) {
    if (!shape.mesh) return;
    const Transform& transform = *collider.transform();
    Vector3 scale = transform.lossyScale();
    // A mirroring scale turns the faces inside out; swapping two corners turns them back.
    bool mirrored = scale.x * scale.y * scale.z < 0;
    const auto& vertices = shape.mesh->vertices;
    const auto& triangles = shape.mesh->triangles;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vector3 a = transform.TransformPoint(vertices[triangles[i]]);
        Vector3 b = transform.TransformPoint(vertices[triangles[i + 1]]);
        Vector3 c = transform.TransformPoint(vertices[triangles[i + 2]]);
        // Two negative factors cancel out: a scale of (-1, -1, 1) is a half turn and keeps the
        // winding, while (-1, 1, 1) flips it.
        if (mirrored) std::swap(b, c);
        geometry.AddTriangle(a, b, c);
    }
}

}  // namespace

Bounds NavMeshGeometry::bounds() const {
    // The first vertex seeds both corners of the box below, so there must be one.
    if (vertices.empty()) return {};
    Vector3 lo{vertices[0], vertices[1], vertices[2]}, hi = lo;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Vector3 p{vertices[i], vertices[i + 1], vertices[i + 2]};
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds box;
    box.SetMinMax(lo, hi);
    return box;
}

void NavMeshGeometry::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    for (Vector3 p : {a, b, c}) {
        // The index is taken before the floats go in: with 6 floats stored the count is 2, which
        // is the index of the vertex about to be added. Corners are not shared between triangles.
        triangles.push_back(VertexCount());
        vertices.insert(vertices.end(), {p.x, p.y, p.z});
    }
}

NavMeshGeometry CollectNavMeshGeometry(const GameObject& root, std::uint32_t layerMask) {
    NavMeshGeometry geometry;
    for (const Collider* collider : root.GetComponentsInChildren<Collider>()) {
        int layer = collider->gameObject()->layer();
        if (!collider->enabled() || collider->isTrigger() || collider->attachedRigidbody()) continue;
        // The range is tested before the shift, because shifting a 32-bit value by a negative
        // count or by 32 or more is undefined.
        if (layer < 0 || layer >= 32 || !(layerMask & (1u << layer))) continue;
        ColliderShape shape = collider->Shape();
        if (shape.kind == ColliderShape::Kind::Box) AddBox(geometry, *collider, shape);
        if (shape.kind == ColliderShape::Kind::Mesh) AddMesh(geometry, *collider, shape);
    }
    return geometry;
}

}  // namespace engine
