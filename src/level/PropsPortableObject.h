#pragma once
// A small prop carried in the hand (a book, a plate, the extinguisher): hand-held by default, the
// hero still turning towards where it walks. The cheat panel can overwrite its carrier's speed limit.
#include "level/PortableObject.h"

class PropsPortableObject : public PortableObject {
public:
    PropsPortableObject();

    float LimitedVelocity() const override { return _limitedVelocity; }
    void SetLimitedVelocity(float value) override { _limitedVelocity = value; }

    static void Describe(engine::json::Members<PropsPortableObject>& m);
};
