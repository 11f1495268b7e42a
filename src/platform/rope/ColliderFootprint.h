#pragma once
// The outline a collider casts on the floor, as a rope sees it from above: the corners a rope can
// bend around. Boxes give their true outline however they are turned; other shapes the outline of
// their world bounds.
#include <vector>

#include "platform/Vector.h"
#include "platform/physics/Collider.h"

namespace Lashline {

struct FootprintCorner {
    // On the floor plane: x and z of the world, y 0.
    engine::Vector3 position;
    // Points away from the outline, halfway between the two sides that meet at the corner.
    engine::Vector3 outward;
};

// The corners of the convex outline, counter-clockwise seen from above.
std::vector<FootprintCorner> FootprintOf(const engine::Collider& collider);

}  // namespace Lashline
