// The home and result screens as the level session opens them, from their authored scenes: each
// closes with the player's answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "level/HomeScreenServices.h"
#include "level/ResultScreenServices.h"
#include "platform/content/ContentLibrary.h"
#include "platform/ui/Button.h"
#include "screens/HomeScreen.h"
#include "screens/ResultScreen.h"
#include "ui/ScreenTestKit.h"

namespace {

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
        auto* screen = engine::FindObjectOfType<TScreen>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->*button);
        (screen->*button)->onClick.Raise();
    }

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
    EXPECT_FALSE(closed);
    Click(&HomeScreen::_nextDayButton);
    Frames(2);
    EXPECT_TRUE(closed);
    EXPECT_EQ(engine::FindObjectOfType<HomeScreen>(), nullptr);
}

TEST_F(StandInScreensTest, TheResultScreenAnswersWithThePlayersChoice) {
    for (bool home : {false, true}) {
        std::optional<ResultScreenServices::Result> answer;
        ResultScreenServices::Parameters parameters;
        parameters.SetIsWin(true);
        ResultScreenServices::Instance()->Show(parameters,
                                               [&](ResultScreenServices::Result r) { answer = r; });
        Frames(2);
        Click(home ? &ResultScreen::_homeButton : &ResultScreen::_nextButton);
        Frames(2);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->IsGoingHome(), home);
    }
}

}  // namespace
