/*
 * Drives alerts in the loaded main scene from showing to self-destruction. The fixture stops game
 * time, and the tests step frames by hand, so the alerts must run on unscaled time. Two things are
 * watched apart: ActiveAlert, which drops an alert as soon as it starts to leave, and a Ref, which
 * turns false only when its object is destroyed after the slide out.
 */
#include <gtest/gtest.h>

#include "foundation/Colors.h"
#include "platform/Time.h"
#include "ui/ScreenTestKit.h"
#include "ui/UIAlert.h"

using namespace engine;
using namespace testing_support;

namespace {

// Eight steps make exactly one second, so the running totals noted beside the frame calls carry no
// rounding.
constexpr float kStep = 0.125f;
// Where the game's alert box rests on the default screen.
constexpr Vector2 kBox{540, 480};

class UIAlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        main.Load();
        Time::SetTimeScale(0);  // alerts play while the game is paused
    }
    Engine engine;
    MainScene main;
};

TEST_F(UIAlertTest, AnAlertSlidesInStaysItsDurationThenLeavesAndDestroysItself) {
    Ref<UIAlert> alert = UIAlert::Show("Sorry, you don't have enough money.", 1);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->_textView->text(), "Sorry, you don't have enough money.");
    EXPECT_FALSE(alert->_loadingIndicator->activeSelf());
    EXPECT_FALSE(alert->_shade->gameObject()->activeSelf());
    // Right after Show the content still sits 200 units below its resting place, fully
    // transparent, so the resting place is worked out from there.
    Vector3 visible = alert->_content->localPosition() + Vector3(0, 200, 0);
    EXPECT_EQ(alert->_contentCanvasGroup->alpha(), 0.0f);

    Frames(engine, 3, kStep);  // 0.375 s
    EXPECT_EQ(alert->_contentCanvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(Approximately(alert->_content->localPosition(), visible));
    Frames(engine, 7, kStep);  // 1.25 s
    EXPECT_EQ(UIAlert::ActiveAlert(), alert.get());
    // The one second counts from the end of the slide in and not from Show, which is why the alert
    // is still active at 1.25 s.
    Frames(engine, 1, kStep);  // 1.375 s: leaving
    EXPECT_EQ(UIAlert::ActiveAlert(), nullptr);
    Frames(engine, 2, kStep);
    ASSERT_TRUE(alert);
    EXPECT_GT(alert->_contentCanvasGroup->alpha(), 0.0f);
    Frames(engine, 1, kStep);  // 1.75 s: gone
    EXPECT_FALSE(alert);
}

TEST_F(UIAlertTest, TheNewestAlertIsActiveUntilItHidesAndHidingTwiceHidesOnce) {
    Ref<UIAlert> first = UIAlert::Show("Sorry, you don't have enough money.", 1);
    Ref<UIAlert> second = UIAlert::Show("Sorry, you don't have enough money.", 1);
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(UIAlert::ActiveAlert(), second.get());
    Frames(engine, 1, kStep);
    second->Hide();
    second->Hide();
    // Had the second Hide acted again, it could have disturbed the list; the older alert must come
    // back as the active one.
    EXPECT_EQ(UIAlert::ActiveAlert(), first.get());
    Frames(engine, 4, kStep);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
}

TEST_F(UIAlertTest, ALoaderIgnoresTapsAndGoesWhenHidden) {
    Ref<UIAlert> loader = UIAlert::ShowLoader("Loading...");
    ASSERT_TRUE(loader);
    EXPECT_TRUE(loader->_loadingIndicator->activeSelf());
    EXPECT_TRUE(loader->_shade->gameObject()->activeSelf());
    EXPECT_EQ(loader->_shade->color(), Colors::ShadowInvisibleColor());
    Frames(engine, 2, kStep);
    EXPECT_EQ(loader->_shade->color(), Colors::ShadowVisibleColor());
    // Five seconds pass and then a tap lands on the box, yet the loader stays: only Hide ends it.
    Frames(engine, 40, kStep);
    Tap(engine, kBox);
    EXPECT_EQ(UIAlert::ActiveAlert(), loader.get());

    loader->Hide();
    Frames(engine, 4, kStep);
    EXPECT_FALSE(loader);
}

TEST_F(UIAlertTest, AnEndlessAlertStaysUntilTapped) {
    // A duration of 0 means no time limit, not an alert that leaves at once.
    Ref<UIAlert> alert = UIAlert::Show("Video is not yet available. Try again later...", 0);
    Frames(engine, 40, kStep);
    EXPECT_EQ(UIAlert::ActiveAlert(), alert.get());
    Tap(engine, kBox);
    EXPECT_EQ(UIAlert::ActiveAlert(), nullptr);
    Frames(engine, 4, kStep);
    EXPECT_FALSE(alert);
}

TEST_F(UIAlertTest, AnAlertWhoseSceneUnloadsLeavesTheActiveList) {
    SceneManager::RegisterBuilder("Level", [](Scene) {});
    Scene level = SceneManager::LoadScene("Level");
    SceneManager::SetActiveScene(level);
    Ref<UIAlert> alert = UIAlert::Show("Sorry, you don't have enough money.", 1);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->gameObject()->scene(), level);
    // The alert belongs to the active scene, so unloading that scene destroys it without Hide
    // being called.
    SceneManager::UnloadSceneAsync(level);
    Frames(engine, 1, kStep);
    EXPECT_FALSE(alert);
    EXPECT_EQ(UIAlert::ActiveAlert(), nullptr);
    Frames(engine, 20, kStep);  // its tweens die quietly with it
}

}  // namespace
