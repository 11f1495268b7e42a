// The home screen as the level session opens it, from its authored scene: it closes with the
// player's answer.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/HomeScreenServices.h"
#include "platform/content/ContentLibrary.h"
#include "platform/ui/Button.h"
#include "screens/HomeScreen.h"
#include "ui/ScreenTestKit.h"

namespace {

// Follows the home screen from opening to closing through the services object: the fixture mounts
// the content and loads the main scene, then the test shows the screen with two callbacks, steps
// frames, raises a button's click and checks that the screen is gone.
class StandInScreensTest : public ::testing::Test {
protected:
    StandInScreensTest() {
        EXPECT_TRUE(
            engine::ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
        main.Load();
    }
    void Frames(int count) { testing_support::Frames(game, count); }
    template <class TScreen>
    static void Click(engine::Ref<engine::Button> TScreen::*button) {
        // A failed assertion here returns from this helper only; the calling test goes on to its
        // own checks.
        auto* screen = engine::FindObjectOfType<TScreen>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->*button);
        (screen->*button)->onClick.Raise();
    }

    // Declared before main, so the engine is constructed first and destroyed last.
    engine::Engine game;
    testing_support::MainScene main;
};

TEST_F(StandInScreensTest, TheHomeScreenClosesWithTheNextDayButton) {
    ASSERT_NE(HomeScreenServices::Instance(), nullptr) << "the screen installs its opener";
    bool transit = false, closed = false;
    HomeScreenServices::Instance()->Show([&] { closed = true; }, false, [&] { transit = true; });
    EXPECT_TRUE(transit) << "without a shadow the screen starts to load at once";
    Frames(2);
    ASSERT_NE(engine::FindObjectOfType<HomeScreen>(), nullptr);
    // Checked before the click, so a screen that closes by itself in the first two frames fails
    // here.
    EXPECT_FALSE(closed);
    Click(&HomeScreen::_nextDayButton);
    Frames(2);
    EXPECT_TRUE(closed);
    EXPECT_EQ(engine::FindObjectOfType<HomeScreen>(), nullptr);
}

}  // namespace
