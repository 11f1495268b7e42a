/*
 * Renders one level offscreen for five frames, captures the pixels and compares them with a stored
 * PNG, or writes that PNG when asked. The fixture first points storage at a temporary folder and
 * resets the game data instance, so progress saved elsewhere does not alter the picture. The
 * content is mounted and the render backend set before the scene loads.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>

#include "foundation/GameDataManager.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/ContentFolder.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/Rendering.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Screen.h"
#include "platform/window/GameWindow.h"
#include "support/ImageDifference.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

// The level's camera takes its colour from the saved day, so the saved progress is there as after
// start-up, in a folder of its own.
class LevelPictureTest : public ::testing::Test {
protected:
    LevelPictureTest() {
        DataFolder::Set(data.Path());
        SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
    }
    ~LevelPictureTest() override {
        // The members are destroyed only after this body, so the store is closed while its folder
        // object still exists.
        GameDataManager::ResetInstance();
        SettingsOverrideGate::Reset();
        KeyValueStore::CloseCurrent();
    }

    // Declared before engine and therefore destroyed after it, so the folder object outlives the
    // engine.
    testing_support::TempFolder data;
    Engine engine;
};

// The test level through its own camera under the world's lighting, drawn with software OpenGL
// offscreen, against its golden picture (HOUSEDAYS_UPDATE_GOLDEN=1 writes the picture instead).
TEST_F(LevelPictureTest, TheTestLevelLooksAsItsGoldenPicture) {
    // A missing content path fails the test, while a window that cannot open only skips it.
    const char* content = std::getenv("HOUSEDAYS_CONTENT");
    const char* golden = HOUSEDAYS_GOLDEN_LEVEL;
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(ContentLibrary::Mount(content));
    ContentFolder::SetRoot(content);
    std::string missing;
    auto window = GameWindow::Open(540, 960, true, missing);
    if (!window) GTEST_SKIP() << missing;
    Rendering::SetBackend(window->backend());
    window->backend()->SetCapture(true);
    SceneManager::LoadScene("Level_Test");
    GameObject* lighting = Resources::Load("WorldLighting");
    ASSERT_NE(lighting, nullptr);
    Instantiate(*lighting);
    for (int frame = 0; frame < 5; ++frame) engine.Tick(1.0f / 60);

    const auto& pixels = window->backend()->CapturedPixels();
    int width = window->backend()->CapturedWidth(), height = window->backend()->CapturedHeight();
    ASSERT_EQ(width, 540);
    ASSERT_EQ(height, 960);
    // The rewrite comes after the size checks, so a picture of another size is not stored; each
    // row is 540 * 4 = 2160 bytes.
    if (std::getenv("HOUSEDAYS_UPDATE_GOLDEN")) {
        ASSERT_TRUE(stbi_write_png(golden, width, height, 4, pixels.data(), width * 4));
        GTEST_SKIP() << "wrote " << golden;
    }
    int w = 0, h = 0, channels = 0;
    stbi_set_flip_vertically_on_load(0);
    unsigned char* expected = stbi_load(golden, &w, &h, &channels, 4);
    ASSERT_NE(expected, nullptr) << golden;
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    auto difference = testing_support::MeanChannelDifference(
        reinterpret_cast<const unsigned char*>(pixels.data()), expected,
        static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    stbi_image_free(expected);
    // Each channel is held to the limit separately, so a drift in one cannot be averaged away by
    // the others.
    for (double channel : difference) EXPECT_LE(channel, 2.0);
    window.reset();
}

}  // namespace
