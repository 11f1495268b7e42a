#pragma once
// Shakes a carryable object: every physics step its body is moved to one side of where it stands and
// then to the other.
#include "level/PortableObjectHelper.h"
#include "platform/Vector.h"

class Vibrator : public PortableObjectHelper {
public:
    // Set by the scene.
    engine::Vector3 _value;
    // Odd: the next move goes by minus `_value`; even: by plus `_value`.
    int _timer = 1;

    static void Describe(engine::json::Members<Vibrator>& m);

protected:
    void OnFixedUpdate(engine::Rigidbody& rigidbody) override;
};
