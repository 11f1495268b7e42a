#pragma once
// What a body that a rope bends around offers the rope: it answers the rope's pull itself (a dragged
// piece of furniture gathers it) instead of the rope pushing its rigid body directly.
#include "platform/Vector.h"
#include "platform/physics/Rigidbody.h"

namespace Lashline {

class IRopeInteraction {
public:
    virtual ~IRopeInteraction() = default;

    // Velocity of the body's material at a world point.
    virtual engine::Vector3 GetPointVelocity(engine::Vector3 worldPoint) const = 0;
    virtual void AddForceAtPosition(engine::Vector3 force, engine::Vector3 position,
                                    engine::ForceMode mode) = 0;
};

}  // namespace Lashline
