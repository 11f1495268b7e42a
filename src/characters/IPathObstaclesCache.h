#pragma once
// A path generator that keeps obstacles it has cut into the mesh, until told to drop them (a home
// scenario does after it opens the way through the house).
namespace Home::Navigation {

class IPathObstaclesCache {
public:
    virtual ~IPathObstaclesCache() = default;
    virtual void ResetObstacles() = 0;
};

}  // namespace Home::Navigation
