#pragma once
// The kind of a variant cell's action button; also the type index of its template in the factory.
#include <cstdint>

enum class SkinButtonType : std::int32_t {
    None = 0,
    Ads = 1,
    Bucks = 2,
    Select = 3,
    Selected = 4,
};
