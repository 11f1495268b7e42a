/*
 * Steps the level banner, the skip button and the event text through time in frames of 0.05 s and
 * compares position, scale, alpha and callback counts with the expected timeline. The fixture sets
 * the screen size, loads an empty scene and creates the canvas; the tests then build the
 * components by hand and assign their fields before showing anything. A moment is the number of
 * frames run since the show call times the step. Screen resolution and time scale are global, so
 * the teardown puts them back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Screen.h"
#include "support/InterfaceTestKit.h"
#include "ui/EventAnnouncer.h"
#include "ui/LevelAnnouncer.h"
#include "ui/SkipLevelHandler.h"

using namespace engine;
using namespace testing_support;

namespace {

constexpr float kStep = 0.05f;

// A HUD canvas on a screen 720 wide.
class AnnouncersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected offsets rest on this width: the banner parks at -720 and the skip button
        // starts at 0.3 * 720 = 216.
        Screen::SetResolution(720, 1280);
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
        canvas = CreateCanvas("HUD", 0);
    }
    void TearDown() override {
        Screen::SetResolution(1080, 1920);
        Time::SetTimeScale(1);
    }

    // Returns the banner with one frame already run, so a test can read its parked position at
    // once. The backdrop starts transparent, which lets a test see it fade in and out again.
    LevelAnnouncer* CreateLevelAnnouncer() {
        RectTransform* root = CreateRect("LevelAnnouncer", canvas->transform());
        auto* announcer = root->gameObject()->AddComponent<LevelAnnouncer>();
        RectTransform* back = CreateRect("Back", root, {720, 1280});
        announcer->_levelBack = back->gameObject()->AddComponent<Image>();
        announcer->_levelBack->SetColor(Color::black().WithAlpha(0));
        RectTransform* book = CreateRect("Book", root, {720, 300});
        announcer->_levelBook = book;
        announcer->_levelNumber = CreateRect("Number", book)->gameObject()->AddComponent<Text>();
        announcer->_levelDescription = CreateRect("Task", book)->gameObject()->AddComponent<Text>();
        announcer->_canvas = canvas;
        Frames(engine, 1, kStep);  // measured before its first frame
        return announcer;
    }
    float BannerX(LevelAnnouncer* announcer) { return announcer->_levelBook->localPosition().x; }
    float Seconds(int steps) { return static_cast<float>(steps) * kStep; }

    Engine engine;
    Canvas* canvas = nullptr;
};

// The callback is due at 3.1 s, or 62 steps. It must be missing after 10 + 10 + 22 + 19 = 61 steps
// and present after 63, so one step of slack on either side absorbs rounding in the summed time.
TEST_F(AnnouncersTest, TheBannerCrossesTheCanvasInUnscaledTimeAndCallsBackAfterThreePointOneSeconds) {
    LevelAnnouncer* announcer = CreateLevelAnnouncer();
    EXPECT_FLOAT_EQ(BannerX(announcer), -720);
    Time::SetTimeScale(0);  // the banner plays while the game's time stands

    int called = 0;
    announcer->Show(4, "CLEAN UP THE WATER", [&] { ++called; });
    EXPECT_EQ(announcer->_levelNumber->text(), "DAY 4");
    EXPECT_EQ(announcer->_levelDescription->text(), "CLEAN UP THE WATER");

    // A tween made between frames plays from the next frame on.
    Frames(engine, 10, kStep);  // 0.5 s: in-expo is still near the edge
    EXPECT_LT(BannerX(announcer), -600);
    Frames(engine, 10, kStep);  // 1.0 s: in the middle, the backdrop shown
    EXPECT_NEAR(BannerX(announcer), 0, 1e-3f);
    EXPECT_NEAR(announcer->_levelBack->color().a, 1, 1e-3f);
    Frames(engine, 22, kStep);  // 2.1 s: it waited in the middle
    EXPECT_NEAR(BannerX(announcer), 0, 1e-3f);
    Frames(engine, 19, kStep);  // 3.05 s
    EXPECT_EQ(called, 0);
    Frames(engine, 2, kStep);  // 3.15 s
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(BannerX(announcer), 720, 1e-3f);
    EXPECT_NEAR(announcer->_levelBack->color().a, 0, 1e-3f);
    // Two more seconds show that the callback does not repeat.
    Frames(engine, 40, kStep);
    EXPECT_EQ(called, 1);
}

TEST_F(AnnouncersTest, ASecondShowRestartsFromTheLeftAndOnlyItsCallbackComes) {
    LevelAnnouncer* announcer = CreateLevelAnnouncer();
    std::vector<std::string> called;
    announcer->Show(2, "FIRST", [&] { called.push_back("first"); });
    Frames(engine, 31, kStep);  // 1.5 s: waiting in the middle
    EXPECT_NEAR(BannerX(announcer), 0, 1e-3f);

    // Showing again interrupts the waiting banner, which jumps back to the left edge within the
    // call, before a frame has run.
    announcer->Show(3, "SECOND", [&] { called.push_back("second"); });
    EXPECT_FLOAT_EQ(BannerX(announcer), -720);
    // 80 steps are 4 s, longer than a whole run of 3.1 s, so a leftover callback of the first show
    // would be in the list by now.
    Frames(engine, 80, kStep);
    EXPECT_EQ(called, std::vector<std::string>{"second"});

    announcer->Show(4, "THIRD", [&] { called.push_back("third"); });
    Frames(engine, 5, kStep);
    // Hiding during the slide-in drops the pending callback too, so the list is unchanged after
    // another 4 s.
    announcer->HideAnnouncer();
    EXPECT_FLOAT_EQ(BannerX(announcer), -720);
    Frames(engine, 80, kStep);
    EXPECT_EQ(called, std::vector<std::string>{"second"});
    EXPECT_FLOAT_EQ(BannerX(announcer), -720);
}

TEST_F(AnnouncersTest, TheSkipButtonSlidesInFromThreeTenthsOfTheCanvasInGameTime) {
    RectTransform* holder = CreateRect("SkipHolder", canvas->transform(), {300, 120});
    auto* skip = holder->gameObject()->AddComponent<SkipLevelHandler>();
    skip->_canvas = canvas;
    Frames(engine, 1, kStep);

    skip->ShowButton(true);
    EXPECT_FLOAT_EQ(holder->localPosition().x, 216);
    EXPECT_FLOAT_EQ(holder->localScale().x, 0);
    Time::SetTimeScale(0);
    Frames(engine, 10, kStep);
    EXPECT_FLOAT_EQ(holder->localPosition().x, 216);
    Time::SetTimeScale(1);
    Frames(engine, 4, kStep);  // 0.2 s: squashed wide
    EXPECT_NEAR(holder->localScale().x, 1.18f, 1e-3f);
    EXPECT_NEAR(holder->localScale().y, 0.95f, 1e-3f);
    Frames(engine, 1, kStep);  // 0.25 s: in place
    EXPECT_NEAR(holder->localPosition().x, 0, 1e-3f);
    Frames(engine, 5, kStep);  // 0.5 s: round again
    EXPECT_TRUE(Approximately(holder->localScale(), Vector3::one()));

    // Cut in the middle of an animated hide, an instant show stands at full size.
    skip->HideButton(true);
    Frames(engine, 4, kStep);
    EXPECT_LT(holder->localScale().x, 1);
    skip->ShowButton(false);
    // Half a second gives a hide tween that outlived the instant show the time to shrink or move
    // the button again.
    Frames(engine, 10, kStep);
    EXPECT_TRUE(Approximately(holder->localScale(), Vector3::one()));
    EXPECT_TRUE(Approximately(holder->localPosition(), Vector3::zero()));

    skip->HideButton(true);
    Frames(engine, 9, kStep);  // 0.35 s
    EXPECT_NEAR(holder->localScale().x, 0, 1e-3f);

    skip->ShowButton(true);
    Frames(engine, 2, kStep);
    // Deactivating in the middle of the slide-in has to end the tweens and leave the scale at 0.
    skip->SetActive(false);
    EXPECT_FALSE(holder->gameObject()->activeSelf());
    EXPECT_FALSE(Tweens::IsTweening(skip));
    EXPECT_FLOAT_EQ(holder->localScale().x, 0);
}

TEST_F(AnnouncersTest, TheEventTextPopsUpStaysTwoSecondsAndCallsBackOnceGone) {
    // Built inactive, as a scene file is, so the announcer wakes with its text set.
    RectTransform* rect = CreateRect("EventText", canvas->transform());
    rect->gameObject()->SetActive(false);
    auto* text = rect->gameObject()->AddComponent<Text>();
    auto* announcer = rect->gameObject()->AddComponent<EventAnnouncer>();
    announcer->_text = text;
    // Waking hides the text by disabling it and scaling it to 0, so _text must be assigned before
    // this call.
    rect->gameObject()->SetActive(true);
    EXPECT_FALSE(text->enabled());
    EXPECT_FLOAT_EQ(rect->localScale().x, 0);

    int called = 0;
    announcer->Show([&] { ++called; });
    EXPECT_TRUE(text->enabled());
    Frames(engine, 10, kStep);  // 0.5 s
    EXPECT_NEAR(rect->localScale().x, 1, 1e-3f);
    // 10 + 38 = 48 steps make 2.4 s with the text still up; three more make 2.55 s, by when it has
    // gone and called back once.
    Frames(engine, 38, kStep);  // 2.4 s
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(text->enabled());
    Frames(engine, 3, kStep);  // 2.55 s
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(text->enabled());
    EXPECT_FLOAT_EQ(rect->localScale().x, 0);
}

}  // namespace
