#pragma once
// The triangles a navigation mesh is built from, in world space: the solid static boxes and meshes
// under a root, on the layers of a mask. Upward faces are the ones a character may walk on; the
// triangles keep the winding whose normal, (b - a) x (c - a), points out of the solid.
#include <cstdint>
#include <vector>

#include "platform/Bounds.h"

namespace engine {

class GameObject;

struct NavMeshGeometry {
    std::vector<float> vertices;  // x, y, z
    std::vector<int> triangles;   // three vertex indices each

    int VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
    bool empty() const { return triangles.empty(); }
    Bounds bounds() const;

    void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
};

// Active, enabled, solid colliders without a body, on `root` and below it.
NavMeshGeometry CollectNavMeshGeometry(const GameObject& root, std::uint32_t layerMask);

}  // namespace engine
