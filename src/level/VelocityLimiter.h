#pragma once
// Caps the speed of a carryable object's body, then its upward speed (falling is never slowed).
#include <limits>

#include "level/PortableObjectHelper.h"

class VelocityLimiter : public PortableObjectHelper {
public:
    // Set by the scene.
    float _maxVelocity = std::numeric_limits<float>::infinity();
    float _maxVerticalVelocity = std::numeric_limits<float>::infinity();

    float MaxVelocity() const { return _maxVelocity; }

    static void Describe(engine::json::Members<VelocityLimiter>& m);

protected:
    void OnFixedUpdate(engine::Rigidbody& rigidbody) override;
};
