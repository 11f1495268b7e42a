// The hint screen from its authored scene, opened as level play opens it: the panel pops in on real
// time while the game is paused, and a tap anywhere plays it out and closes the screen once.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/HintScreenServices.h"
#include "platform/Time.h"
#include "platform/content/ContentLibrary.h"
#include "ui/HintScreen.h"
#include "ui/ScreenTestKit.h"
#include "ui/UIScreenLayout.h"

namespace {

using testing_support::Frames;

class HintScreenTest : public ::testing::Test {
protected:
    HintScreenTest() {
        EXPECT_TRUE(
            engine::ContentLibrary::Mount(std::filesystem::path(__FILE__).parent_path() / "../../content"));
        main.Load();
        Frames(game);
        // The level is paused behind the screen: nothing of it may depend on game time.
        engine::Time::SetTimeScale(0);
    }
    ~HintScreenTest() override { engine::Time::SetTimeScale(1); }

    // Opens the screen through the opener the interface installs; counts its closes.
    HintScreen* Open() {
        HintScreenServices* opener = HintScreenServices::Instance();
        EXPECT_NE(opener, nullptr);
        if (!opener) return nullptr;
        opener->Show({HintScreenServices::HintType::Wire}, [this] { ++closed; });
        Frames(game);
        return UIScreenLayout::FindScreen<HintScreen>();
    }
    void Play(float seconds) { Frames(game, static_cast<int>(seconds * 60.0f + 0.5f)); }
    void TapTheMiddle() { testing_support::Tap(game, {540, 960}); }

    engine::Engine game;
    testing_support::MainScene main;
    int closed = 0;
};

TEST_F(HintScreenTest, ThePanelPopsInOnRealTime) {
    HintScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->OpenedWith().Type, HintScreenServices::HintType::Wire);
    engine::CanvasGroup* panel = screen->_canvasGroup.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(screen->_touchBlocker->enabled());

    struct Checkpoint {
        float at;  // seconds since the screen opened
        float alpha;
        float scale;
    };
    // 0.1 s of nothing, then a 0.2 s fade while the scale goes to 1.15, 0.9 and 1.
    const Checkpoint checkpoints[] = {{0.08f, 0, 0}, {0.28f, 0.9f, 1.15f}, {0.43f, 1, 0.9f}, {0.6f, 1, 1}};
    float played = 0;
    for (const Checkpoint& checkpoint : checkpoints) {
        Play(checkpoint.at - played);
        played = checkpoint.at;
        EXPECT_NEAR(panel->alpha(), checkpoint.alpha, 0.1f) << checkpoint.at;
        EXPECT_NEAR(panel->transform()->localScale().x, checkpoint.scale, 0.05f) << checkpoint.at;
    }
}

TEST_F(HintScreenTest, TapsWhileItClosesAreIgnoredAndItClosesOnce) {
    // A tap before the panel has popped in closes it as well as one after.
    for (float shownFor : {0.0f, 1.0f}) {
        closed = 0;
        HintScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        Play(shownFor);
        TapTheMiddle();
        ASSERT_EQ(UIScreenLayout::FindScreen<HintScreen>(), screen) << "it plays out first";
        EXPECT_FALSE(screen->_touchBlocker->enabled());
        screen->_touchBlocker->onClick.Raise();
        TapTheMiddle();
        Play(0.5f);
        EXPECT_EQ(UIScreenLayout::FindScreen<HintScreen>(), nullptr) << shownFor;
        EXPECT_EQ(closed, 1) << shownFor;
        TapTheMiddle();
        EXPECT_EQ(closed, 1) << shownFor;
    }
}

}  // namespace
