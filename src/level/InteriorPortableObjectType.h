#pragma once
// The kinds of furniture dragged on a rope; the object-use hints find furniture by it. The numbers
// are stored in scene files.
#include <cstdint>

enum class InteriorPortableObjectType : std::int32_t {
    None = 0,
    Trolley = 1,
    Chair = 2,
};
