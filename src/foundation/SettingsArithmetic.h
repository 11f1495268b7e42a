#pragma once
// Conversions for the settings' money arithmetic, whose inputs the remote override can set: results
// that leave the int range stop at its ends instead of overflowing.
#include <cmath>
#include <cstdint>
#include <limits>

inline int SaturateToInt(std::int64_t value) {
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

// Truncates toward zero; not-a-number gives 0.
inline int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exact as a float; every float below it in magnitude truncates into the int range.
    constexpr float kLimit = 2147483648.0f;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
