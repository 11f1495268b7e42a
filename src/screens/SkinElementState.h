#pragma once
// Where a variant cell of the variant panel stands: Locked (not owned), Unlocked (owned, not shown),
// Selected (shown and saved for its set), Preview (not owned, shown in the house for now).
#include <cstdint>

enum class SkinElementState : std::int32_t {
    None = 0,
    Locked = 1,
    Unlocked = 2,
    Selected = 3,
    Preview = 4,
};
