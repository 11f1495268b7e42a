// The title screen from its authored scene: the logo and the text pop in on real time, presses count
// only once the show is over, and the first one plays both out and closes the screen once.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "foundation/GameDataManager.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Time.h"
#include "platform/content/ContentLibrary.h"
#include "platform/sdk/SdkStandIn.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "support/TempFolder.h"
#include "ui/AuthoredScreenTest.h"
#include "ui/ScreenTestKit.h"
#include "ui/StartScreen.h"
#include "ui/UIScreenLayout.h"

namespace {

using testing_support::Frames;

class StartScreenTest : public AuthoredScreenTest {
protected:
    // Nothing of the screen may depend on game time.
    StartScreenTest() { engine::Time::SetTimeScale(0); }

    // Opens the screen; the loading frame is where its time starts.
    StartScreen* Open() {
        StartScreen::Show(nullptr, [this](std::nullptr_t) { ++closed; });
        Frames(game);
        return UIScreenLayout::FindScreen<StartScreen>();
    }
    void Play(float seconds) { Frames(game, static_cast<int>(seconds * 60.0f + 0.5f)); }
    // A press anywhere: the middle of the screen, between the logo and the text.
    void Press() { testing_support::Tap(game, {540, 960}); }
    static int StepsSent(int step) {
        int sent = 0;
        for (const engine::TrackedCall& call : engine::SdkStandIn::TrackedCalls()) {
            if (call.event == "tutor_step" && !call.args.empty() && std::get<int>(call.args[0]) == step)
                ++sent;
        }
        return sent;
    }

    int closed = 0;
};

TEST_F(StartScreenTest, PressesCountFromTheEndOfTheShow) {
    struct Case {
        float pressAt;  // seconds after loading
        bool closes;
    };
    // The press lands two frames after it starts: the show's waits end at 1.0 s.
    const Case cases[] = {{0.0f, false}, {0.5f, false}, {0.9f, false}, {1.05f, true}, {3.0f, true}};
    for (const Case& c : cases) {
        engine::SdkStandIn::ClearTrackedCalls();
        closed = 0;
        StartScreen* screen = Open();
        ASSERT_NE(screen, nullptr) << c.pressAt;
        Play(c.pressAt);
        Press();
        EXPECT_EQ(StepsSent(3), c.closes ? 1 : 0) << c.pressAt;
        Play(0.5f);
        EXPECT_EQ(closed, c.closes ? 1 : 0) << c.pressAt;
        if (c.closes) continue;
        // Not closed: a press after the show closes it.
        Play(1.1f);
        EXPECT_TRUE(UIScreenLayout::FindScreen<StartScreen>()->IsTouchEnabled()) << c.pressAt;
        Press();
        Play(0.5f);
        EXPECT_EQ(closed, 1) << c.pressAt;
    }
}

TEST_F(StartScreenTest, TheShowPopsTheLogoAndTheTextInAndThePressPlaysThemOut) {
    StartScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    engine::Transform* logo = screen->_logo->transform();
    engine::Transform* text = screen->_tapToPlay->transform();
    EXPECT_EQ(logo->localScale().x, 0);
    EXPECT_EQ(screen->_logo->color().a, 0);
    EXPECT_NEAR(screen->_tapToPlay->color().a, 0.15f, 0.02f) << "the pulse starts faint";
    Play(0.75f);
    EXPECT_EQ(logo->localScale().x, 0) << "the logo waits 0.8 s";
    EXPECT_GT(screen->_tapToPlay->color().a, 0.8f) << "the pulse peaks mid-beat";
    Play(0.5f);
    EXPECT_NEAR(logo->localScale().x, 1, 1e-4f);
    EXPECT_NEAR(text->localScale().x, 1, 1e-4f);
    EXPECT_NEAR(screen->_logo->color().a, 1, 1e-4f);
    ASSERT_TRUE(screen->IsTouchEnabled());

    Press();
    EXPECT_FALSE(screen->IsTouchEnabled());
    Play(0.2f);
    EXPECT_NEAR(logo->localScale().x, 0, 1e-4f);
    EXPECT_EQ(UIScreenLayout::FindScreen<StartScreen>(), screen) << "0.3 s of waits before it closes";
    Play(0.2f);
    EXPECT_EQ(UIScreenLayout::FindScreen<StartScreen>(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(StartScreenTest, APressWhileItClosesDoesNothing) {
    StartScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    Play(1.1f);
    Press();
    Press();
    screen->OnPointerDown(*std::make_unique<engine::PointerEventData>());
    Play(0.5f);
    Press();
    EXPECT_EQ(StepsSent(3), 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(StartScreenTest, TheFinishedLoadingStepGoesOnlyWithTheFirstLoadOfTheGame) {
    for (bool firstLoad : {true, false}) {
        engine::SdkStandIn::ClearTrackedCalls();
        GameStatistics::Instance().SetIsFirstLoad(firstLoad);
        StartScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(StepsSent(2), firstLoad ? 1 : 0) << firstLoad;
        Play(1.1f);
        Press();
        Play(0.5f);
        EXPECT_EQ(StepsSent(3), 1) << "every time: " << firstLoad;
    }
}

}  // namespace
