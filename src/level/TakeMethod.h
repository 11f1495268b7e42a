#pragma once
// How a holder carries an object: riding with it, or standing still while the stick pushes the
// object along (heavy furniture on a rope). The numbers are stored in scene files.
#include <cstdint>

enum class TakeMethod : std::int32_t {
    Force = 0,
    Attach = 1,
};
