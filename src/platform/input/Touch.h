#pragma once
// One finger on the screen in the current frame.
#include "platform/Vector.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    // In pixels, origin at the bottom left.
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    // Taps of this finger in quick succession at about the same place, this one included.
    int tapCount = 1;
};

}  // namespace engine
