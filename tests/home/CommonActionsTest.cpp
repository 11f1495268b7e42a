// The scenes' wait: it ends at the first step past its delay of game time.
#include "home/CommonActions.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/routines/Coroutines.h"

using namespace engine;

namespace {

TEST(CommonActionsTest, ADelayEndsOnlyOnceItsTimeIsStrictlyExceeded) {
    Engine engine;
    auto* host = GameObject::Create("Host")->AddComponent<Behaviour>();
    constexpr float kFrame = 1.0f / 64;
    struct Case {
        float delay;
        int frames;
    };
    const Case cases[] = {
        {-1, 0},          // a negative delay ends at once
        {0, 1},           // nothing to wait still waits one frame
        {2 * kFrame, 3},  // two frames' time equals the delay: one more frame
        {0.5f, 33},       // likewise at 32 frames
        {0.51f, 33},      // past it after 33
        {0.001f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay);
        RoutineHandle handle = StartCoroutine(host, CommonActions::Delay(c.delay));
        int frames = 0;
        for (; handle.IsRunning() && frames < 100; ++frames) engine.Tick(kFrame);
        EXPECT_EQ(frames, c.frames);
    }
    // Game time: while the game stands still, the wait does too.
    Time::SetTimeScale(0);
    RoutineHandle handle = StartCoroutine(host, CommonActions::Delay(0.1f));
    for (int i = 0; i < 20; ++i) engine.Tick(kFrame);
    EXPECT_TRUE(handle.IsRunning());
    Time::SetTimeScale(1);
    for (int i = 0; i < 7; ++i) engine.Tick(kFrame);
    EXPECT_TRUE(handle.IsDone());
}

}  // namespace
