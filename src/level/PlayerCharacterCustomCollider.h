#pragma once
// An extra collider of the hero that a carried object switches on while it is held (the mop
// sweeps a wider strip than the hero's own capsule). The numbers are stored in scene files.
#include <cstdint>

enum class PlayerCharacterCustomCollider : std::int32_t {
    None = 0,
    Mop = 1,
};
