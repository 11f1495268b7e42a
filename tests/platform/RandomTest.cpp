/*
 * Checks which numbers a seed gives, where ranges end, and that reseeding the shared generator
 * repeats its sequence.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"

using namespace engine;

// These numbers are what the seed gives forever; saved progress depends on them never changing.
TEST(RandomTest, AFixedSeedGivesFixedNumbers) {
    Rng rng(42);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(rng.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{80, 69, 73, 18, 73, 69}));
    // A draw moves the generator on, so the order of these two calls is part of what is fixed.
    Rng floats(7);
    EXPECT_FLOAT_EQ(floats.Range(0.0f, 1.0f), 0.045860771f);
    EXPECT_FLOAT_EQ(floats.Range(-5.0f, 5.0f), -3.6981075f);
}

// The whole-number range leaves out its upper end, the float range may reach it, and an empty or
// reversed range gives its first argument.
TEST(RandomTest, RangesKeepTheirEnds) {
    Rng rng(1);
    for (int i = 0; i < 2000; ++i) {
        int n = rng.Range(3, 7);
        EXPECT_GE(n, 3);
        EXPECT_LT(n, 7);
        float f = rng.Range(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(5, 2), 5);
}

TEST(RandomTest, SharedGeneratorRestartsWithItsSeed) {
    Random::InitState(99);
    int a = Random::Range(0, 1000);
    float b = Random::value();
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000), a);
    EXPECT_FLOAT_EQ(Random::value(), b);
}
