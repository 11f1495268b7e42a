#pragma once
// A path over the navigation mesh: its corners, from the start to the end, and whether it reaches
// the point it was asked for.
#include <vector>

#include "platform/Vector.h"

namespace engine {

enum class NavMeshPathStatus {
    Complete = 0,  // reaches the target
    Partial = 1,   // ends at the reachable point nearest to the target
    Invalid = 2,   // no path: no mesh, or an end too far from it
};

class NavMeshPath {
public:
    const std::vector<Vector3>& corners() const { return _corners; }
    NavMeshPathStatus status() const { return _status; }
    void ClearCorners() {
        _corners.clear();
        _status = NavMeshPathStatus::Invalid;
    }
    void Set(std::vector<Vector3> corners, NavMeshPathStatus status) {
        _corners = std::move(corners);
        _status = status;
    }

private:
    std::vector<Vector3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::Invalid;
};

}  // namespace engine
