/*
 * Gives a component a standing point for navigation, passes its path queries on to NavMesh and
 * stores a path handed to it. The standing point is the transform's position while position
 * updating is on, and otherwise _position, which OnEnable and Warp set. CalculatePath fills the
 * caller's path without storing it; only SetPath does that.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBuildSettings.h"

namespace engine {

HOUSEDAYS_COMPONENT(NavMeshAgent);

void NavMeshAgent::Describe(json::Members<NavMeshAgent>& m) {
    m.Property("speed", &NavMeshAgent::speed, &NavMeshAgent::SetSpeed)
        .Property("acceleration", &NavMeshAgent::acceleration, &NavMeshAgent::SetAcceleration)
        .Property("autoBraking", &NavMeshAgent::autoBraking, &NavMeshAgent::SetAutoBraking)
        .Property("autoTraverseOffMeshLink", &NavMeshAgent::autoTraverseOffMeshLink,
                  &NavMeshAgent::SetAutoTraverseOffMeshLink)
        .Property("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType,
                  &NavMeshAgent::SetObstacleAvoidanceType);
}

void NavMeshAgent::OnEnable() {
    _position = transform()->position();
}

Vector3 NavMeshAgent::nextPosition() const {
    return _updatePosition ? transform()->position() : _position;
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavMeshHit hit;
    Vector3 reach = NavMeshBuildSettings{}.QueryHalfExtents();
    // The length of the half extents (1, 1.8, 1), about 2.29, serves as a straight-line radius
    // here.
    if (!NavMesh::SamplePosition(position, hit, reach.magnitude())) return false;
    _position = hit.position;
    if (_updatePosition) transform()->SetPosition(hit.position);
    return true;
}

bool NavMeshAgent::CalculatePath(Vector3 target, NavMeshPath& path) {
    if (!isActiveAndEnabled()) {
        Log::Warning("NavMeshAgent " + gameObject()->name() +
                     ": a path was asked of an agent that is not enabled.");
        // NavMesh::CalculatePath, which clears the path otherwise, is not reached from here, so
        // the caller would keep the corners of an older path.
        path.ClearCorners();
        return false;
    }
    return NavMesh::CalculatePath(nextPosition(), target, path);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    // The corners are tested and not the status, so a partial path is accepted.
    if (path.corners().empty()) return false;
    _path = path;
    return true;
}

}  // namespace engine
