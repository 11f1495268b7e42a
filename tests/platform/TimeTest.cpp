#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Time.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
    }
    Engine engine;
};

// 2^20 s: twelve days into a session, where a float clock moves only in steps of 1/8 s.
TEST_F(TimeTest, FarIntoASessionEveryFrameStillAdvancesTheClocks) {
    engine.Tick(1048576.0f);
    double before = Time::timeAsDouble();
    for (int i = 0; i < 60; ++i) {
        double previous = Time::timeAsDouble();
        engine.Tick(kFrame);
        EXPECT_NEAR(Time::timeAsDouble() - previous, kFrame, 1e-6) << i;
        EXPECT_FLOAT_EQ(Time::deltaTime(), kFrame);
    }
    EXPECT_NEAR(Time::timeAsDouble() - before, 1.0, 1e-6);
    EXPECT_FLOAT_EQ(Time::time(), 1048577.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1048577.0f);
    EXPECT_EQ(Time::frameCount(), 61);
}

// The game's stop after --seconds: the frame loop ends once game time is within half a frame of it.
TEST_F(TimeTest, AStopAfterSecondsIsReachedFarIntoASession) {
    const double seconds = 600000;
    engine.Tick(599990.0f);
    int frames = 0;
    while (Time::timeAsDouble() + kFrame * 0.5 <= seconds && frames < 10000) {
        engine.Tick(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 600);
    EXPECT_NEAR(Time::time(), 600000.0f, 0.0625f);
}

}  // namespace
