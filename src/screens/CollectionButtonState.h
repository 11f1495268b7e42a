#pragma once
// Where a look-shop cell stands: worn (selected), owned (paid), not yet won (locked), or won and
// waiting for one watched advertisement (unlocked).
#include <cstdint>

enum class CollectionButtonState : std::int32_t {
    none = 0,
    selected = 1,
    paid = 2,
    locked = 3,
    unlocked = 4,
};
