#pragma once
// Touches and the mouse as the game reads them in a frame, and how tests (and a window back end)
// feed them in. Fed events take effect at the next frame's input step, one step per finger and
// frame: a finger put down and lifted at once is Began in one frame and Ended in the next, so every
// press is seen. With multi-touch off only one finger counts: others that come down while it is
// down are ignored until they lift. The mouse stands in for the first finger (button 0) unless it
// is fed itself.
#include "platform/Event.h"
#include "platform/Vector.h"
#include "platform/input/Touch.h"

namespace engine {

class Input {
public:
    static int touchCount();
    // The touch at an index of this frame, in the order the fingers came down.
    static Touch GetTouch(int index);
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    static bool mousePresent();
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Feeding, for tests and back ends.
    static void InjectTouchDown(int fingerId, Vector2 position);
    static void InjectTouchMove(int fingerId, Vector2 position);
    // At the finger's last position.
    static void InjectTouchUp(int fingerId);
    static void InjectTouchCancel(int fingerId);
    static void InjectMouseMove(Vector2 position);
    static void InjectMouseButton(int button, bool down);
    // Raised at the start of each frame's input step, before what was fed takes effect: a feeder that
    // plays touches at set times (an input script) feeds here, so that they count from this frame.
    static Event<>& BeforeStep();
};

}  // namespace engine
