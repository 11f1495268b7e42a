#pragma once
// Which end of a rope holds it at its length: the other end cannot pull it longer.
#include <cstdint>

namespace Lashline {

enum class AnchoringMode : std::int32_t {
    None = 0,
    ByFrontEnd = 1,
    ByBackEnd = 2,
};

}  // namespace Lashline
