#pragma once
// The mesh a graphic fills for itself: vertices (position in the graphic's local space, an 8-bit
// colour, a texture coordinate) and triangles as triples of vertex indices.
#include <cstdint>
#include <vector>

#include "platform/Color32.h"
#include "platform/Vector.h"

namespace engine {

struct UIMeshVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;
    bool operator==(const UIMeshVertex&) const = default;
};

class VertexHelper {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(_vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(_indices.size()); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv0) {
        _vertices.push_back({position, color, uv0});
    }
    void AddTriangle(int a, int b, int c) { _indices.insert(_indices.end(), {a, b, c}); }

    const std::vector<UIMeshVertex>& vertices() const { return _vertices; }
    // Three a triangle, in the order they were added.
    const std::vector<int>& indices() const { return _indices; }

private:
    std::vector<UIMeshVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
