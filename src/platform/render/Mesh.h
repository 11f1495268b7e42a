#pragma once
// A mesh as the game sees it: a name, its triangles, the box they fill in local space and how many
// blend shapes it has. The box can be written (an interface item widens it so that it is never culled);
// the change shows for every object that draws the mesh. Meshes are listed in content/meshes.json:
//   {"meshes": [{"name", "primitive", "size", "offset", "blendShapes"}
//               or {"name", "parts": [{"primitive", "size", "offset"}], "blendShapes"}]}
// with the built-in primitives of MeshGeometry; code and tests can add their own.
#include <memory>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/content/ObjectFile.h"
#include "platform/render/MeshGeometry.h"

namespace engine {

struct Mesh {
    std::string name;
    Bounds bounds;
    int blendShapeCount = 0;
    MeshGeometryPtr geometry;  // null for a mesh known only by its box
};

using MeshPtr = std::shared_ptr<Mesh>;

struct MeshPart {
    std::string primitive;
    Vector3 offset;
    Vector3 size = Vector3::one();
};

class Meshes {
public:
    // The mesh of that name: one added in code, else one from the mounted content's list; null
    // when there is none.
    static MeshPtr Find(const std::string& name);
    // Adds or replaces a mesh on the current engine.
    static MeshPtr Add(Mesh mesh);
    // A mesh made of built-in primitives, its box following from them; null for an unknown primitive.
    static MeshPtr Build(std::string name, const std::vector<MeshPart>& parts, int blendShapeCount = 0);
    // Reads the mounted content's mesh list, reporting each problem with its entry and field.
    static std::vector<ContentError> CheckContent();
};

}  // namespace engine
