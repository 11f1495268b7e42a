#pragma once
// A box that, while carving, is cut out of the navigation meshes: centre and size in the object's
// local space, following its transform. A change (added, moved, resized, switched, removed) is in
// the meshes from the next navigation update of the frame loop on. The cut is widened by the agent's
// radius, so a character's centre keeps that far from the box.
#include <optional>

#include "platform/Component.h"
#include "platform/json/Members.h"
#include "platform/navigation/TiledNavMesh.h"

namespace engine {

class NavMeshObstacle : public Behaviour {
public:
    bool carving() const { return _carving; }
    void SetCarving(bool carving) { _carving = carving; }
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 center) { _center = center; }
    Vector3 size() const { return _size; }
    void SetSize(Vector3 size);

    // The box to cut, in world space; none while not carving. A box turned off the vertical is cut
    // as the upright box around it.
    std::optional<CarvingBox> CarvingBoxInWorld() const;

    void OnEnable() override;
    void OnDisable() override;
    ~NavMeshObstacle() override;

    // What a scene file sets.
    static void Describe(json::Members<NavMeshObstacle>& m);

private:
    bool _carving = false;
    Vector3 _center;
    Vector3 _size = Vector3::one();
};

}  // namespace engine
