#pragma once
// Walking paths: a list of 3D points in walking order, as a plain value or authored on a component,
// and the first and last point of a path.
#include <iterator>
#include <vector>

#include "platform/Vector.h"

class IWayPoints {
public:
    virtual ~IWayPoints() = default;
    virtual const std::vector<engine::Vector3>& Points() const = 0;
};

class WayPoints : public IWayPoints {
public:
    explicit WayPoints(std::vector<engine::Vector3> points) : _points(std::move(points)) {}
    template <class Sequence>
    explicit WayPoints(const Sequence& points) : _points(std::begin(points), std::end(points)) {}

    const std::vector<engine::Vector3>& Points() const override { return _points; }

private:
    std::vector<engine::Vector3> _points;
};

class WayPointsExtensions {
public:
    // A path without points has no first or last point: that is logged and the origin is given.
    static engine::Vector3 GetFirstPoint(const IWayPoints& way);
    static engine::Vector3 GetLastPoint(const IWayPoints& way);
};
