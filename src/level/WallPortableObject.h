#pragma once
// A piece of a wall that is carried in the hand like a prop.
#include "level/PortableObject.h"

class WallPortableObject : public PortableObject {
public:
    WallPortableObject();

    static void Describe(engine::json::Members<WallPortableObject>& m);
};
