/*
 * Reads a material from JSON, writes it out and reads it again, checking that the vector and float
 * properties given there are declared and survive the trip, and that malformed input leaves the
 * pointer null.
 */
#include <gtest/gtest.h>

#include "platform/json/Json.h"
#include "platform/render/MaterialTraits.h"

using namespace engine;

TEST(MaterialTraitsTest, FurtherShaderPropertiesAreDeclaredAndWrittenBack) {
    MaterialPtr material;
    ASSERT_TRUE(json::Read(
        R"({"shader": "Unlit", "vectors": {"_Position": [0.5, 0.25, 0, 0]}, "floats": {"_Size": 0.25}})",
        material));
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(material->HasProperty("_Position"));
    EXPECT_TRUE(material->HasProperty("_Size"));
    EXPECT_EQ(material->GetVector("_Position"), Vector4(0.5f, 0.25f, 0, 0));
    EXPECT_EQ(material->GetFloat("_Size"), 0.25f);

    MaterialPtr again;
    ASSERT_TRUE(json::Read(json::Write(material), again));
    EXPECT_TRUE(again->HasProperty("_Size"));
    EXPECT_EQ(again->GetVector("_Position"), Vector4(0.5f, 0.25f, 0, 0));
    EXPECT_EQ(again->GetFloat("_Size"), 0.25f);
    // Comparing the two texts also catches differences that the getters above don't ask about.
    EXPECT_EQ(json::Write(again), json::Write(material));

    // A string for a number, two components for a four-part vector, and an array where an object
    // keyed by name belongs.
    for (const char* bad : {R"({"floats": {"_Size": "big"}})", R"({"vectors": {"_Position": [1, 2]}})",
                            R"({"floats": [0.25]})"}) {
        MaterialPtr untouched;
        EXPECT_FALSE(json::Read(bad, untouched)) << bad;
        EXPECT_EQ(untouched, nullptr) << bad;
    }
}
