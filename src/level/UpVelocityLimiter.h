#pragma once
// Caps how fast a carryable object's body may rise; falling and sideways motion are left alone.
#include <limits>

#include "level/PortableObjectHelper.h"

class UpVelocityLimiter : public PortableObjectHelper {
public:
    // Set by the scene.
    float _maxUpVelocity = std::numeric_limits<float>::infinity();

    static void Describe(engine::json::Members<UpVelocityLimiter>& m);

protected:
    void OnFixedUpdate(engine::Rigidbody& rigidbody) override;
};
