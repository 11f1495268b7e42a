#pragma once
// Something with a colour that zones and goals match on: carryable objects, and characters through
// their colour marker.
#include "foundation/ObjectColor.h"

class IColoredObject {
public:
    virtual ~IColoredObject() = default;
    virtual ::ObjectColor ObjectColor() const = 0;
};
