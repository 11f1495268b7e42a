#pragma once
// Queries on the loaded navigation meshes (see NavMeshSurface). Without a mesh nothing is found and
// every path is invalid.
#include <limits>

#include "platform/Vector.h"
#include "platform/navigation/NavMeshPath.h"

namespace engine {

struct NavMeshHit {
    Vector3 position;
    Vector3 normal;
    float distance = std::numeric_limits<float>::infinity();
    bool hit = false;
};

class NavMesh {
public:
    // A path from the mesh point nearest `source` towards the one nearest `target`, on the mesh under
    // `source`. True when a path was found, complete or partial; `path` holds it either way.
    static bool CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path);
    // The mesh point nearest to `source` within `maxDistance`. False when there is none (the hit then
    // holds `source`, an infinite distance and hit false).
    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance);
};

}  // namespace engine
