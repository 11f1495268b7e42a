// The rate-the-game pop-up from its authored scene: the store button opens the game's own store page,
// the close button and the back key count the onboarding step and hand over to the publisher's rate
// prompt, and taps while it plays out change nothing.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/content/ContentLibrary.h"
#include "platform/input/Keyboard.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/storage/DataFolder.h"
#include "support/TempFolder.h"
#include "ui/AuthoredScreenTest.h"
#include "ui/RateAppScreen.h"
#include "ui/ScreenTestKit.h"
#include "ui/UIScreenLayout.h"

namespace {

using testing_support::Frames;

enum class Press { Store, Close, Back };

class RateAppScreenTest : public AuthoredScreenTest {
protected:
    // Shows the screen and waits for the pop-in to end, so the caller gets one whose buttons can
    // be pressed. The result is null if no such screen is open, which the callers check.
    RateAppScreen* Open() {
        RateAppScreen::Show([this](std::nullptr_t) { ++closed; });
        Play(0.4f);
        return UIScreenLayout::FindScreen<RateAppScreen>();
    }
    // Rounds to whole frames at 60 a second: 0.4 s is 24 frames, 0.05 s is 3 and 0.5 s is 30.
    void Play(float seconds) { Frames(game, static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Raises the click events directly instead of sending a pointer, so a press reaches the
    // screen's handlers even while it plays out.
    void Do(RateAppScreen* screen, Press press) {
        switch (press) {
            case Press::Store:
                screen->_openStoreButton->onClick.Raise();
                break;
            case Press::Close:
                screen->_closeButton->onClick.Raise();
                break;
            case Press::Back:
                engine::Keyboard::InjectPress(engine::KeyCode::Escape);
                // The key, unlike the buttons, needs frames to run before the screen can notice
                // it.
                Frames(game, 2);
                break;
        }
    }
    // Counts tutor_step events whose first argument is 20. The check for empty arguments has to
    // come before args[0] is read.
    static int FunnelSteps20() {
        int count = 0;
        for (const engine::TrackedCall& tracked : engine::SdkStandIn::TrackedCalls())
            if (tracked.event == "tutor_step" && !tracked.args.empty() &&
                tracked.args[0] == engine::TrackedCall::Argument(20))
                ++count;
        return count;
    }

    int closed = 0;
};

// With the time scale at 0, an animation on game time would stand still, and the panel would stay
// small and deaf to taps.
TEST_F(RateAppScreenTest, ItPopsInOnRealTimeWhileTheGameIsStopped) {
    engine::Time::SetTimeScale(0);
    RateAppScreen::Show([this](std::nullptr_t) { ++closed; });
    // Far enough for the screen to exist, but too early for the pop-in to be over.
    Frames(game, 2);
    RateAppScreen* screen = UIScreenLayout::FindScreen<RateAppScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->_openStoreButton->IsInteractable()) << "no taps on a panel still growing";
    Play(0.4f);
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(screen->_openStoreButton->IsInteractable());
    EXPECT_EQ(screen->_shade->color(), RateAppScreen::ShadowColorShow);
    EXPECT_FLOAT_EQ(screen->_content->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(screen->_contentCanvasGroup->alpha(), 1.0f);
}

// The two ways out exclude each other: the store button opens one link and counts no step, while
// close and back each count one step and show one prompt.
TEST_F(RateAppScreenTest, TheStoreButtonOpensTheStorePageAndTheCloseButtonAndBackKeyAskForARating) {
    struct Case {
        Press press;
        bool storeOpened;
        int steps;
        int prompts;
    };
    const Case cases[] = {
        {Press::Store, true, 0, 0}, {Press::Close, false, 1, 1}, {Press::Back, false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.press));
        engine::SdkStandIn::ClearTrackedCalls();
        // The prompts and links add up across the cases, so they are compared with their counts
        // from before the press; the tracked calls are simply cleared.
        const int promptsBefore = engine::SdkStandIn::RatePromptsShown();
        const std::size_t linksBefore = engine::Application::openedURLs().size();
        closed = 0;
        RateAppScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        Do(screen, c.press);
        // The callback waits for the closing animation. For the back key, two frames have already
        // passed by this point.
        EXPECT_EQ(closed, 0) << "it plays out first";
        Play(0.5f);
        EXPECT_EQ(UIScreenLayout::FindScreen<RateAppScreen>(), nullptr);
        EXPECT_EQ(closed, 1);
        const auto& links = engine::Application::openedURLs();
        // An assertion that ends the test, because links.back() below needs at least one entry.
        ASSERT_EQ(links.size(), linksBefore + (c.storeOpened ? 1 : 0));
        if (c.storeOpened) {
            EXPECT_EQ(links.back(), "market://details?id=" + engine::Application::identifier());
        }
        EXPECT_EQ(FunnelSteps20(), c.steps);
        EXPECT_EQ(engine::SdkStandIn::RatePromptsShown() - promptsBefore, c.prompts);
    }
}

// The first press of each sequence decides the outcome; the later ones, of the same or another
// kind, must add nothing to it.
TEST_F(RateAppScreenTest, TapsWhileItPlaysOutSendNoSecondStepPromptOrLink) {
    const std::vector<Press> taps[] = {{Press::Close, Press::Close, Press::Store},
                                       {Press::Store, Press::Close, Press::Store},
                                       {Press::Back, Press::Back, Press::Close}};
    for (const auto& sequence : taps) {
        SCOPED_TRACE(static_cast<int>(sequence.front()));
        engine::SdkStandIn::ClearTrackedCalls();
        const int promptsBefore = engine::SdkStandIn::RatePromptsShown();
        const std::size_t linksBefore = engine::Application::openedURLs().size();
        closed = 0;
        RateAppScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        for (Press press : sequence) {
            Do(screen, press);
            // Three frames between presses keep the later ones inside the play-out instead of all
            // in the same frame.
            Play(0.05f);
        }
        Play(0.5f);
        EXPECT_EQ(closed, 1);
        // True when the sequence opens with close or back, which brings one step and one prompt;
        // otherwise the store button came first and one link is expected.
        const bool first = sequence.front() != Press::Store;
        EXPECT_EQ(FunnelSteps20(), first ? 1 : 0);
        EXPECT_EQ(engine::SdkStandIn::RatePromptsShown() - promptsBefore, first ? 1 : 0);
        EXPECT_EQ(engine::Application::openedURLs().size(), linksBefore + (first ? 0 : 1));
    }
}

}  // namespace
