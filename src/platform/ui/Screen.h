#pragma once
// The device screen: its size in pixels and its safe area (the part no notch or rounded corner
// covers). Headless runs get a portrait phone screen; tests and the window back end set both.
#include "platform/Bounds.h"
#include "platform/Event.h"

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    static int width();
    static int height();
    // In pixels, origin at the bottom left. The whole screen unless a safe area was set.
    static Rect safeArea();

    // Changes the resolution; the safe area becomes the whole screen. Sizes below 1 become 1.
    static void SetResolution(int width, int height);
    // Clipped to the screen.
    static void SetSafeArea(Rect area);

    // Raised after the resolution or the safe area changed.
    static Event<>& Changed();
};

}  // namespace engine
