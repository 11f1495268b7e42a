#pragma once
// What the event system knows about one pointer (a finger, or the mouse as pointer -1) while it
// presses, drags and releases. Handlers get it with every event; one that acts on an event can mark
// it used so that other handlers on the same object can tell.
#include "platform/Ref.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

class Camera;

class PointerEventData {
public:
    int pointerId = 0;
    Vector2 position;
    // Movement since the previous event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // What got the press: the object that handled pointer down, or the click handler above the hit.
    Ref<GameObject> pointerPress;
    // The element that was hit at the press, whether or not it handles anything.
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    // Begin the drag only once the pointer left the press by the system's drag threshold.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    bool used() const { return _used; }
    void Use() { _used = true; }
    // Cleared before each event is sent.
    void Reset() { _used = false; }

    // The camera of the canvas hit at the press (null for overlay canvases).
    Camera* pressEventCamera() const;
    Camera* enterEventCamera() const;

private:
    bool _used = false;
};

}  // namespace engine
