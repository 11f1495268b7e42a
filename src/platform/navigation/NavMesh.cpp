/*
 * Answers path and nearest-point queries from the meshes the navigation world holds at the moment
 * of the call, keeping no state in between. A path query uses the one mesh found near its source,
 * while a point query compares the candidates of all meshes.
 */
#include "platform/navigation/NavMesh.h"

#include <cmath>

#include "platform/navigation/NavigationWorld.h"

namespace engine {

bool NavMesh::CalculatePath(Vector3 source, Vector3 target, NavMeshPath& path) {
    path.ClearCorners();
    NavigationWorld* world = NavigationWorld::Find();
    TiledNavMesh* mesh = world ? world->MeshNear(source, NavMeshBuildSettings{}.QueryHalfExtents()) : nullptr;
    if (!mesh) return false;
    std::vector<Vector3> corners;
    NavMeshPathStatus status = mesh->FindPath(source, target, corners);
    path.Set(std::move(corners), status);
    return status != NavMeshPathStatus::Invalid;
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) {
    hit = NavMeshHit{};
    hit.position = source;
    NavigationWorld* world = NavigationWorld::Find();
    // Written as a negated comparison so that a NaN distance is refused along with a negative one.
    if (!world || !(maxDistance >= 0)) return false;
    Vector3 extents = Vector3::one() * maxDistance;
    for (TiledNavMesh* mesh : world->Meshes()) {
        std::optional<Vector3> nearest = mesh->Nearest(source, extents);
        if (!nearest) continue;
        float distance = Vector3::Distance(*nearest, source);
        // A point 0.9 off in both x and z is within 1 on each axis yet about 1.27 away, so the
        // distance itself is tested too.
        if (distance <= maxDistance && distance < hit.distance) {
            hit.position = *nearest;
            hit.distance = distance;
            hit.normal = Vector3::up();
            hit.hit = true;
        }
    }
    return hit.hit;
}

}  // namespace engine
