/*
 * Gives static access to the current engine's clock, including the frame rate and quit request
 * kept with it. Nothing here advances time; the setters just store values for other code to read.
 */
#include "platform/Time.h"

#include "platform/EngineInternal.h"

namespace engine {
namespace {
EngineInternal::Clock& Clock() {
    return EngineInternal().clock();
}
}  // namespace

// The clocks count nanoseconds; the game reads them as floats.
float Time::time() {
    // Narrowing comes last, but a float near 100000 seconds still moves in steps of about 0.008,
    // so long runs need timeAsDouble().
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return EngineInternal::Clock::Seconds(Clock().timeNanos);
}
float Time::deltaTime() {
    return Clock().deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(EngineInternal::Clock::Seconds(Clock().unscaledTimeNanos));
}
float Time::unscaledDeltaTime() {
    return Clock().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Clock().fixedDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(EngineInternal::Clock::Seconds(Clock().fixedTimeNanos));
}
int Time::frameCount() {
    return static_cast<int>(Clock().frameCount);
}
float Time::timeScale() {
    return Clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    // Negative scales become 0, so scaled time can be stopped but not reversed.
    Clock().timeScale = scale < 0.0f ? 0.0f : scale;
}
bool Time::inFixedTimeStep() {
    return Clock().inFixedStep;
}

float Time::realtimeSinceStartup() {
    auto& clock = Clock();
    // A supplied realClock takes precedence; without one, the manually set time is returned.
    return static_cast<float>(clock.realClock ? clock.realClock() : clock.manualRealTime);
}

int Application::targetFrameRate() {
    return Clock().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    Clock().targetFrameRate = framesPerSecond;
}
void Application::Quit() {
    // Only raises a flag, so the caller carries on after this returns.
    Clock().quitRequested = true;
}
bool Application::isQuitRequested() {
    return Clock().quitRequested;
}

}  // namespace engine
