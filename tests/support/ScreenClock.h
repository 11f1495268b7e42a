#pragma once
// Game time for tests of a timed screen, in frames of the engine and counted from a moment the test
// chooses (the screen's loading), so that a test can say what shows at 1.2 seconds.
#include "platform/Engine.h"
#include "support/InterfaceTestKit.h"

namespace testing_support {

class ScreenClock {
public:
    explicit ScreenClock(engine::Engine& engine) : _engine(engine) {}

    // One frame, not counted.
    void Frame() { Frames(_engine); }
    // Frames until `seconds` have been counted.
    void PlayUntil(float seconds) {
        while (elapsed + kFrame / 2 < seconds) {
            Frame();
            elapsed += kFrame;
        }
    }
    void Play(float seconds) { PlayUntil(elapsed + seconds); }

    // The seconds counted: a test starts the count at 0 and adds the frames it steps on its own.
    float elapsed = 0;

private:
    engine::Engine& _engine;
};

}  // namespace testing_support
