#pragma once
// What the home's characters ask of the house rooms model, which lives with home mode above them.
#include "platform/Vector.h"

class HouseRoomsHandlerServices {
public:
    virtual ~HouseRoomsHandlerServices() = default;
    // Whether an unlocked room holds the point; false when no room or only locked ones do.
    virtual bool IsPointAvailable(engine::Vector3 point) const = 0;
};
