#pragma once
// Colours shared across the interface: the dark violet dimming layer shown and hidden, and fully
// transparent white and black.
#include "platform/Color.h"

class Colors {
public:
    static engine::Color ShadowVisibleColor() { return {0.059f, 0.024f, 0.102f, 0.698f}; }
    static engine::Color ShadowInvisibleColor() { return {0.059f, 0.024f, 0.102f, 0.0f}; }
    static constexpr engine::Color TransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr engine::Color TransparentBlack{0.0f, 0.0f, 0.0f, 0.0f};
};
