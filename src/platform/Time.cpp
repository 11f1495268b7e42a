#include "platform/Time.h"

#include "platform/Engine.h"

namespace engine {
namespace {
Engine::Clock& Clock() {
    return Engine::Current().clock();
}
}  // namespace

float Time::time() {
    return Clock().time;
}
float Time::deltaTime() {
    return Clock().deltaTime;
}
float Time::unscaledTime() {
    return Clock().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return Clock().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return Clock().fixedDeltaTime;
}
float Time::fixedTime() {
    return Clock().fixedTime;
}
int Time::frameCount() {
    return Clock().frameCount;
}
float Time::timeScale() {
    return Clock().timeScale;
}
void Time::SetTimeScale(float scale) {
    Clock().timeScale = scale < 0.0f ? 0.0f : scale;
}
bool Time::inFixedTimeStep() {
    return Clock().inFixedStep;
}

float Time::realtimeSinceStartup() {
    auto& clock = Clock();
    return static_cast<float>(clock.realClock ? clock.realClock() : clock.manualRealTime);
}

int Application::targetFrameRate() {
    return Clock().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    Clock().targetFrameRate = framesPerSecond;
}
void Application::Quit() {
    Clock().quitRequested = true;
}
bool Application::isQuitRequested() {
    return Clock().quitRequested;
}

}  // namespace engine
