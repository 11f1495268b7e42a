#pragma once
// Routes touches (or the mouse, as pointer -1) to interface elements. Each frame it finds the
// topmost element under every pointer across the enabled raycasters, and sends pointer down, up and
// click, and the drag events, to the nearest object from that element up that handles each one.
// Moving a pressed pointer past the drag threshold starts a drag; when the drag goes to another
// object than the press, the press ends without a click. Switching the system off stops all
// interface touch: presses in progress end (pointer up, end of drag) without a click.
// The most recently created live event system is the current one; only it routes.
#include <map>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace engine {

class EventSystem : public Behaviour {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<EventSystem>& m);
    static EventSystem* current();

    // Pixels a pressed pointer must move before a drag begins.
    int pixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels) { _pixelDragThreshold = pixels < 0 ? 0 : pixels; }

    // Every element under the point, topmost first: overlay canvases over camera canvases, then
    // higher sorting order, then (in one canvas) later drawn, else nearer the camera.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Whether the pointer (a finger id, or -1 for the mouse) is over an element now.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> lastPress;
        bool known = false;
    };

    void ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer);
    // Ends a press and a drag in progress without a click.
    void Abandon(Pointer& pointer);

    // Whether routing may go on after a handler ran: a handler may switch the system off.
    bool StillRouting() const { return isActiveAndEnabled(); }

    int _pixelDragThreshold = 10;
    std::map<int, Pointer> _pointers;
    // Pointers let go by a switch-off inside a handler, kept until the routing that holds them ends.
    bool _routing = false;
    std::vector<std::map<int, Pointer>> _letGo;
};

}  // namespace engine
