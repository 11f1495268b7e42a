#pragma once
// The bridge to the phone's vibration plug-in: one static call, "playVibration", that returns nothing.
// There is no plug-in on the desktop, so the back end here records each call with the time it came, for
// tests and for the log-minded.
#include <cstdint>
#include <vector>

namespace engine {

class VibrationBridge {
public:
    struct Call {
        std::int64_t durationMilliseconds;
        std::int32_t amplitude;
        bool isLowAmplitude;
        float gameTime;
        float unscaledTime;
        int frame;
    };

    // The plug-in's "playVibration": duration in milliseconds, amplitude, low-amplitude flag.
    static void playVibration(std::int64_t durationMilliseconds, std::int32_t amplitude, bool isLowAmplitude);

    // What the desktop back end received from the current engine, oldest first.
    static const std::vector<Call>& Calls();
    static void ClearCalls();
};

}  // namespace engine
