#pragma once
// Static level geometry as triangles. Only static: on an object with a body it is left out (logged),
// and it cannot be a trigger.
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
public:
    // Refuses (logged, keeping the mesh it had) indices that are not whole triangles of the vertices.
    bool SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);

    ColliderShape Shape() const override;

private:
    std::shared_ptr<const MeshData> _mesh = std::make_shared<MeshData>();
};

}  // namespace engine
