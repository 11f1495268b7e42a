#pragma once
// Points of a home area, kept for the scene's authors.
#include <vector>

#include "platform/Component.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

namespace Home::Navigation {

class NavMeshArea : public engine::Behaviour {
public:
    // Set in the scene.
    std::vector<engine::Vector3> _points;

    const std::vector<engine::Vector3>& Points() const { return _points; }

    static void Describe(engine::json::Members<NavMeshArea>& m);
};

}  // namespace Home::Navigation
