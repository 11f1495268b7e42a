/*
 * Both lookups test for an empty list first, since front() and back() on an empty vector are
 * undefined. A caller cannot tell the fallback from a real point at the origin except by the log.
 */
#include "foundation/WayPoints.h"

#include "platform/Log.h"

engine::Vector3 WayPointsExtensions::GetFirstPoint(const IWayPoints& way) {
    if (way.Points().empty()) {
        engine::Log::Error("A path of way points has no points; its first point is taken as the origin.");
        return engine::Vector3::zero();
    }
    return way.Points().front();
}

engine::Vector3 WayPointsExtensions::GetLastPoint(const IWayPoints& way) {
    if (way.Points().empty()) {
        engine::Log::Error("A path of way points has no points; its last point is taken as the origin.");
        return engine::Vector3::zero();
    }
    return way.Points().back();
}
