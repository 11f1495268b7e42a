#pragma once
// The triangles of a mesh: positions, normals (pointing out) and texture coordinates, three indices
// a triangle; faces are drawn from both sides. The built-in primitives are unit sized and centred
// on the origin (the plane lies flat, ten units wide, like the ground of a room; the quad faces -z;
// the capsule and cylinder stand two units tall); a mesh of several parts places scaled primitives
// at offsets.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Vector.h"

namespace engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct MeshGeometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // The box around every vertex; an empty mesh has a zero box at the origin.
    Bounds ComputeBounds() const;
    // Adds another geometry scaled by `size` and moved by `offset`.
    void Append(const MeshGeometry& part, Vector3 offset, Vector3 size);
};

// "Cube", "Sphere", "Capsule", "Cylinder", "Plane" or "Quad"; nothing for another name.
std::optional<MeshGeometry> PrimitiveGeometry(std::string_view name);

using MeshGeometryPtr = std::shared_ptr<const MeshGeometry>;

}  // namespace engine
