/*
 * Checks that colours are read from JSON objects and arrays and written back as objects, with
 * whole channels from 0 to 255.
 */
#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/json/MathTraits.h"

using namespace engine;

TEST(Color32TraitsTest, ChannelsAreWholeBytesFromObjectsOrArrays) {
    Color32 c;
    ASSERT_TRUE(json::Read(R"({"r": 255, "g": 128, "b": 0, "a": 255})", c));
    EXPECT_EQ(c, Color32(255, 128, 0, 255));
    ASSERT_TRUE(json::Read("[1, 2, 3, 4]", c));
    EXPECT_EQ(c, Color32(1, 2, 3, 4));
    EXPECT_EQ(json::Write(Color32(10, 20, 30, 255)), R"({"r":10,"g":20,"b":30,"a":255})");

    // Too large, negative, fractional and one channel short; a failed read must leave the target
    // as it was.
    for (const char* bad : {R"({"r": 256})", R"({"g": -1})", R"({"b": 0.5})", "[1, 2, 3]"}) {
        Color32 untouched(7, 7, 7, 7);
        EXPECT_FALSE(json::Read(bad, untouched)) << bad;
        EXPECT_EQ(untouched, Color32(7, 7, 7, 7)) << bad;
    }
}
