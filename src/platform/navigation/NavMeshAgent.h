#pragma once
// A character's handle on the navigation mesh. It finds paths from where it stands and keeps the
// one it was given; it never steers or moves the character itself (the game walks its characters),
// so speed, acceleration, braking, avoidance and off-mesh links are settings it holds for them.
// Where it stands follows the transform while it updates the position, and is taken from the
// transform whenever it is enabled; Warp puts it, and the transform, on the mesh.
#include "platform/Component.h"
#include "platform/json/Members.h"
#include "platform/navigation/NavMeshPath.h"

namespace engine {

enum class ObstacleAvoidanceType { None = 0, Low = 1, Medium = 2, Good = 3, High = 4 };

class NavMeshAgent : public Behaviour {
public:
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    bool autoBraking() const { return _autoBraking; }
    void SetAutoBraking(bool on) { _autoBraking = on; }
    bool autoTraverseOffMeshLink() const { return _autoTraverseOffMeshLink; }
    void SetAutoTraverseOffMeshLink(bool on) { _autoTraverseOffMeshLink = on; }
    ObstacleAvoidanceType obstacleAvoidanceType() const { return _obstacleAvoidanceType; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType type) { _obstacleAvoidanceType = type; }
    bool updatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool on) { _updatePosition = on; }
    bool updateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool on) { _updateRotation = on; }

    // Where the agent stands.
    Vector3 nextPosition() const;
    // Puts the agent on the mesh point nearest `position` (and the transform, while the agent updates
    // the position). False, leaving everything where it was, when no mesh is near.
    bool Warp(Vector3 position);
    // A path from where the agent stands to `target`. False when no path was found, and when the agent
    // is not enabled (logged).
    bool CalculatePath(Vector3 target, NavMeshPath& path);
    // The path the agent holds. False, and kept, for a path without corners.
    bool SetPath(const NavMeshPath& path);
    const NavMeshPath& path() const { return _path; }
    void ResetPath() { _path.ClearCorners(); }

    void OnEnable() override;

    // What a scene file sets.
    static void Describe(json::Members<NavMeshAgent>& m);

private:
    float _speed = 3.5f;
    float _acceleration = 8.0f;
    bool _autoBraking = true;
    bool _autoTraverseOffMeshLink = true;
    ObstacleAvoidanceType _obstacleAvoidanceType = ObstacleAvoidanceType::High;
    bool _updatePosition = true;
    bool _updateRotation = true;
    Vector3 _position;
    NavMeshPath _path;
};

}  // namespace engine
