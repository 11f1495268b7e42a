#pragma once
// The frame's clocks: game time (scaled), unscaled time, real time read live, frame count, fixed step.
#include <string>
#include <string_view>
#include <vector>

#include "platform/SystemLanguage.h"

namespace engine {

class Time {
public:
    static float time();
    // Game time at full precision, for checks that must hold far into a session (a stop after so
    // many seconds): the float view advances only in steps of 1/16 s past 2^19 s.
    static double timeAsDouble();
    static float deltaTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    // Seconds since start-up on the real clock, read at the moment of the call.
    static float realtimeSinceStartup();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static bool inFixedTimeStep();
};

// Application-wide switches and requests.
class Application {
public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Asks the frame loop to end; quit is then delivered to every component.
    static void Quit();
    static bool isQuitRequested();
    // The device's language; English until the platform (or a test) says otherwise.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    // The build's application identifier (the store's package name), set by HOUSEDAYS_APP_ID.
    static const std::string& identifier();
    // Hands a link to the device to open. Headless there is no browser or store: the link is logged
    // and kept, in order, for the run's checks.
    static void OpenURL(std::string_view url);
    static const std::vector<std::string>& openedURLs();
};

}  // namespace engine
