/*
 * Checks one table of floats against the three float-to-int conversions: ordinary values, NaN,
 * both infinities and values past the int range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Mathf.h"

using namespace engine;

// Rounding to ints is undefined in plain C++ past the int range and for NaN; these stay defined.
TEST(MathfTest, ConversionsToIntsStayDefinedForAnyFloat) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and -1.5 gives -2. NaN becomes 0, and 3.0e9,
    // above a 32-bit int's maximum of 2147483647, is held at that maximum.
    for (const Case& c : {Case{2.5f, 2, 2, 3}, Case{-1.5f, -2, -2, -1}, Case{0.4f, 0, 0, 1},
                          Case{nan, 0, 0, 0}, Case{inf, kMax, kMax, kMax}, Case{-inf, kMin, kMin, kMin},
                          Case{3.0e9f, kMax, kMax, kMax}, Case{-3.0e9f, kMin, kMin, kMin}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round);
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor);
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil);
    }
}
