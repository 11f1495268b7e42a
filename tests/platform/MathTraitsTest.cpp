/*
 * Checks which JSON forms of vectors, colours and quaternions are accepted, and that a refused one
 * leaves a vector as it was.
 */
#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/json/MathTraits.h"

using namespace engine;

TEST(MathTraitsTest, VectorsAndColoursReadFromObjectsOrArrays) {
    Vector3 v;
    ASSERT_TRUE(json::Read(R"({"x": 1, "y": 2.5, "z": -3})", v));
    EXPECT_EQ(v, Vector3(1, 2.5f, -3));
    ASSERT_TRUE(json::Read("[4, 5, 6]", v));
    EXPECT_EQ(v, Vector3(4, 5, 6));
    Color c;
    ASSERT_TRUE(json::Read(R"({"r": 1, "g": 0.5, "b": 0})", c));
    EXPECT_EQ(c, Color(1, 0.5f, 0, 1));  // a missing channel keeps its default
    EXPECT_EQ(json::Write(Vector2(1, 2)), R"({"x":1.0,"y":2.0})");

    std::string error;
    for (const char* bad : {"[1, 2]", R"({"x": true})", R"("up")"}) {
        // No bad input holds a 7, so a partial write would show.
        Vector3 untouched(7, 7, 7);
        EXPECT_FALSE(json::Read(bad, untouched, &error)) << bad;
        EXPECT_EQ(untouched, Vector3(7, 7, 7)) << bad;
    }
}

TEST(MathTraitsTest, QuaternionsAreKeptUnitLength) {
    Quaternion q;
    // Length 2 is scaled to 1, giving (0, 0, 0, 1); a zero quaternion has no direction to keep, so
    // reading it fails.
    ASSERT_TRUE(json::Read("[0, 0, 0, 2]", q));
    EXPECT_EQ(q, Quaternion::identity());
    EXPECT_FALSE(json::Read("[0, 0, 0, 0]", q));
}
