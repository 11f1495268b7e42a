#pragma once
// Keys polled once per frame. The headless back end has no keyboard: tests (and a desktop window, later)
// inject key changes, which take effect at the input point of the next frame. On a phone the back key
// arrives as Escape. M and 0 are the developer keys of cheat builds.
#include <cstdint>

namespace engine {

enum class KeyCode : std::int32_t { Escape = 27, Alpha0 = 48, M = 109 };

class Keyboard {
public:
    // The key went down in this frame.
    static bool GetKeyDown(KeyCode key);
    // The key is held.
    static bool GetKey(KeyCode key);

    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    // Down in the next frame, up again in the frame after.
    static void InjectPress(KeyCode key);
};

}  // namespace engine
