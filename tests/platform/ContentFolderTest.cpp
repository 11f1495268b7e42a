/*
 * Checks that assets are read by kind and name from under a content root, and that names which
 * could step outside it are refused. The fixture points the shared root at a temporary folder
 * holding one readable asset and one file outside its kind. A missing file and a refused name both
 * give nullopt, so the logged error tells them apart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/ContentFolder.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

namespace {

using engine::ContentFolder;
using engine::LogLevel;

// Puts the content root back to what it was for the tests that follow.
class ContentFolderTest : public ::testing::Test {
protected:
    // The initialiser reads the old root before the body replaces it.
    ContentFolderTest() : _saved(ContentFolder::Root()) {
        ContentFolder::SetRoot(folder.Path());
        std::filesystem::create_directories(folder.Path() / "settings");
        std::ofstream(folder.Path() / "settings" / "Tuning.json") << R"({"speed": 2})";
        // Lies one level above "settings", so "../Secret" points at a real file and must fail by
        // refusal.
        std::ofstream(folder.Path() / "Secret.json") << "{}";
    }
    ~ContentFolderTest() override { ContentFolder::SetRoot(_saved); }

    testing_support::TempFolder folder;

private:
    std::filesystem::path _saved;
};

TEST_F(ContentFolderTest, ReadsAnAssetByNameInsideItsKind) {
    EXPECT_EQ(ContentFolder::ReadAsset("settings", "Tuning"), R"({"speed": 2})");
    engine::LogCapture log;
    EXPECT_EQ(ContentFolder::ReadAsset("settings", "Missing"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "cannot read"), 1);
}

TEST_F(ContentFolderTest, RefusesNamesThatCouldLeaveTheFolder) {
    for (const char* name :
         {"", "..", "../Secret", "..\\Secret", "sub/Tuning", "/etc/passwd", "C:Tuning", "Tun\ning"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ContentFolder::IsAssetName(name));
        engine::LogCapture log;
        EXPECT_EQ(ContentFolder::ReadAsset("settings", name), std::nullopt);
        EXPECT_EQ(log.Count(LogLevel::Error, "refused the asset name"), 1);
    }
    engine::LogCapture log;
    // The kind is held to the same rule as the name.
    EXPECT_EQ(ContentFolder::ReadAsset("..", "Secret"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error, "refused the asset name"), 1);
    EXPECT_TRUE(ContentFolder::IsAssetName("GameSettings"));
    EXPECT_TRUE(ContentFolder::IsAssetName("Level_01_CollectColor"));
}

}  // namespace
