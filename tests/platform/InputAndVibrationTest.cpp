/*
 * Checks, through whole engine ticks, that injected key events reach the game's polling calls
 * frame by frame, and that vibration requests are recorded. An injection waits for the next tick,
 * so the key tests inject, tick and then read. The vibration record belongs to an engine, and the
 * static calls find the engine in force.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/input/Keyboard.h"
#include "platform/vibration/VibrationBridge.h"

using namespace engine;

namespace {

class InputAndVibrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
    }
    Engine engine;
};

TEST_F(InputAndVibrationTest, AnInjectedPressIsDownForExactlyOneFrame) {
    Keyboard::InjectPress(KeyCode::Escape);
    EXPECT_FALSE(Keyboard::GetKeyDown(KeyCode::Escape));
    engine.Tick(0.02f);
    EXPECT_TRUE(Keyboard::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Keyboard::GetKey(KeyCode::Escape));
    engine.Tick(0.02f);
    EXPECT_FALSE(Keyboard::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Keyboard::GetKey(KeyCode::Escape));
}

TEST_F(InputAndVibrationTest, AHeldKeyGoesDownOnceUntilReleased) {
    Keyboard::InjectKeyDown(KeyCode::Escape);
    engine.Tick(0.02f);
    EXPECT_TRUE(Keyboard::GetKeyDown(KeyCode::Escape));
    // A repeat while the key is already held, as keyboard auto-repeat gives, must not count as a
    // second press.
    Keyboard::InjectKeyDown(KeyCode::Escape);
    engine.Tick(0.02f);
    EXPECT_FALSE(Keyboard::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Keyboard::GetKey(KeyCode::Escape));
    Keyboard::InjectKeyUp(KeyCode::Escape);
    engine.Tick(0.02f);
    EXPECT_FALSE(Keyboard::GetKey(KeyCode::Escape));
}

TEST_F(InputAndVibrationTest, VibrationCallsAreRecordedWithTheirArgumentsAndTime) {
    engine.Tick(0.5f);
    VibrationBridge::playVibration(15, 100, false);
    ASSERT_EQ(VibrationBridge::Calls().size(), 1u);
    const auto& call = VibrationBridge::Calls()[0];
    EXPECT_EQ(call.durationMilliseconds, 15);
    EXPECT_EQ(call.amplitude, 100);
    EXPECT_FALSE(call.isLowAmplitude);
    EXPECT_FLOAT_EQ(call.gameTime, 0.5f);
    {
        // Another engine starts with nothing recorded; the first keeps its own.
        Engine another;
        // The newer engine takes over the static calls while it lives, and its end at the brace
        // hands them back to the first.
        EXPECT_TRUE(VibrationBridge::Calls().empty());
    }
    EXPECT_EQ(VibrationBridge::Calls().size(), 1u);
    VibrationBridge::ClearCalls();
    EXPECT_TRUE(VibrationBridge::Calls().empty());
}

}  // namespace
