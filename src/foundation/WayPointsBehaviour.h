#pragma once
// A walking path authored in a scene: the points a scenario walks a character along.
#include <vector>

#include "foundation/WayPoints.h"
#include "platform/Component.h"
#include "platform/json/Members.h"

class WayPointsBehaviour : public engine::Behaviour, public IWayPoints {
public:
    const std::vector<engine::Vector3>& Points() const override { return _points; }
    void SetPoints(std::vector<engine::Vector3> points) { _points = std::move(points); }

    // What a freshly placed path starts with in the scene editor: a straight walk of eight metres.
    void Reset();

    static void Describe(engine::json::Members<WayPointsBehaviour>& m);

private:
    std::vector<engine::Vector3> _points;
};
