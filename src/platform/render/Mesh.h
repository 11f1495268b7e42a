#pragma once
// A mesh as the game sees it: a name, the box its vertices fill in local space and how many blend
// shapes it has. Meshes are listed in content/meshes.json ({"meshes": [{"name", "center", "size",
// "blendShapes"}]}) and found by name; code and tests can add their own.
#include <memory>
#include <string>

#include "platform/Bounds.h"

namespace engine {

struct Mesh {
    std::string name;
    Bounds bounds;
    int blendShapeCount = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

class Meshes {
public:
    // The mesh of that name: one added in code, else one from the mounted content's list; null
    // when there is none.
    static MeshPtr Find(const std::string& name);
    // Adds or replaces a mesh on the current engine.
    static MeshPtr Add(Mesh mesh);
};

}  // namespace engine
