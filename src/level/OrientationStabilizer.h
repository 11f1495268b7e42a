#pragma once
// Keeps a carryable object upright: every physics step its body is turned back to its heading
// alone, without pitch or roll.
#include "level/PortableObjectHelper.h"

class OrientationStabilizer : public PortableObjectHelper {
public:
    static void Describe(engine::json::Members<OrientationStabilizer>& m);

protected:
    void OnFixedUpdate(engine::Rigidbody& rigidbody) override;
};
