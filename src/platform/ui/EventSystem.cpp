/*
 * Turns touches or the mouse into pointer events on interface objects. Each frame Update hands
 * every pointer to ProcessPointer, which finds the topmost hit and then runs Press, Drag or
 * Release on the state kept for that pointer id. Handlers may switch the system off in the middle
 * of this, so StillRouting is asked between steps, and OnDisable sets the states aside instead of
 * destroying them under the running code.
 */
#include "platform/ui/EventSystem.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/GraphicRaycaster.h"

namespace engine {
namespace {

// Presses of one object this close together count as a double click.
constexpr float kClickSeriesSeconds = 0.3f;

// Kept as an engine service in order of creation; the last one still alive is the current system.
struct EventSystems {
    std::vector<Ref<EventSystem>> created;
};

// A camera-mode canvas that has no camera is drawn as an overlay, so it is hit like one.
bool IsOverlay(const RaycastResult& hit) {
    Canvas* canvas = hit.module ? hit.module->canvas() : nullptr;
    return canvas &&
           (canvas->renderMode() == RenderMode::ScreenSpaceOverlay ||
            (canvas->renderMode() == RenderMode::ScreenSpaceCamera && !canvas->drawsThroughCamera()));
}

// Sorts the topmost hit first. Overlays beat everything else, so an overlay of order 0 wins over a
// camera canvas of order 5; then come the higher order, the nearer hit between different
// raycasters, and the greater depth.
bool Above(const RaycastResult& a, const RaycastResult& b) {
    bool overlayA = IsOverlay(a), overlayB = IsOverlay(b);
    if (overlayA != overlayB) return overlayA;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.module != b.module && a.distance != b.distance) return a.distance < b.distance;
    return a.depth > b.depth;
}

}  // namespace

// Taken from the hit stored at the press, so it stays the same during a drag even when the pointer
// moves over another canvas; enterEventCamera follows the current hit instead.
Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}

EventSystem* EventSystem::current() {
    auto& created = Engine::Current().Service<EventSystems>().created;
    std::erase_if(created, [](const Ref<EventSystem>& system) { return !system; });
    return created.empty() ? nullptr : created.back().get();
}

void EventSystem::Awake() {
    Engine::Current().Service<EventSystems>().created.emplace_back(this);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    for (GraphicRaycaster* raycaster : FindObjectsOfType<GraphicRaycaster>()) {
        if (raycaster->isActiveAndEnabled()) raycaster->Raycast(screenPoint, hits);
    }
    // Stable, so hits that tie keep the order in which the raycasters added them.
    std::stable_sort(hits.begin(), hits.end(), Above);
    return hits;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto found = _pointers.find(pointerId);
    // Uses the hit from the pointer's last processing and casts nothing new; an unknown id gives
    // false.
    return found != _pointers.end() && found->second.data.pointerCurrentRaycast.isValid();
}

void EventSystem::Update() {
    // With several systems alive only the current one routes, or each input would be delivered
    // more than once.
    if (current() != this) return;
    _routing = true;
    // Its destructor runs on every way out of Update, and only then are the states set aside by
    // OnDisable freed, when no routing code refers to them any more.
    struct Done {
        EventSystem& system;
        ~Done() {
            system._routing = false;
            system._letGo.clear();
        }
    } done{*this};
    // While there are touches the mouse is not read, so one contact cannot act as two pointers.
    if (Input::touchCount() > 0) {
        for (int i = 0; i < Input::touchCount() && StillRouting(); ++i) {
            Touch touch = Input::GetTouch(i);
            bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
            ProcessPointer(touch.fingerId, touch.position, touch.phase == TouchPhase::Began, released);
        }
    } else if (Input::mousePresent()) {
        Vector3 mouse = Input::mousePosition();
        ProcessPointer(-1, {mouse.x, mouse.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
    }
}

void EventSystem::ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released) {
    Pointer& pointer = _pointers[pointerId];
    PointerEventData& data = pointer.data;
    data.pointerId = pointerId;
    // Must come before the position is overwritten. A new pointer or a fresh press has no
    // movement, so a finger landing far from its last place does not count as a drag.
    data.delta = pointer.known && !pressed ? position - data.position : Vector2::zero();
    data.position = position;
    pointer.known = true;
    auto hits = RaycastAll(position);
    data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();

    // A press and a release in the same frame run one after the other, so a very quick click is
    // not lost.
    if (pressed) Press(pointer);
    if (!StillRouting()) return;
    if (!released) {
        Drag(pointer);
        return;
    }
    Release(pointer);
    // A lifted finger is gone; the mouse stays known for its next press.
    if (pointerId >= 0 && StillRouting()) {
        // The last press, its time and its count outlive the reset, because a double tap lifts the
        // finger in between.
        Ref<GameObject> lastPress = pointer.lastPress;
        float clickTime = data.clickTime;
        int clickCount = data.clickCount;
        pointer = Pointer{};
        pointer.lastPress = lastPress;
        pointer.data.clickTime = clickTime;
        pointer.data.clickCount = clickCount;
    }
}

void EventSystem::Press(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    data.eligibleForClick = true;
    data.dragging = false;
    // Set anew for each press, before the drag handler below gets its chance to turn it off.
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, data,
        [](IPointerDownHandler& handler, PointerEventData& event) { handler.OnPointerDown(event); });
    // If nothing takes the press itself, the nearest click handler becomes the pressed object, so
    // that a click can still reach it.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);

    float now = Time::unscaledTime();
    // Measured from the previous press, not the first: presses at 1.0, 1.2 and 1.4 seconds count
    // 1, 2, 3, and one at 1.8 starts again at 1. Unscaled time keeps this independent of the
    // game's time scale.
    bool series = pressed && pointer.lastPress.get() == pressed && now - data.clickTime < kClickSeriesSeconds;
    data.clickCount = series ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = hit;
    pointer.lastPress = pressed;

    // Looked up on its own, so the drag target may be a different object from the pressed one,
    // such as a list around a button.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (data.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            data.pointerDrag.get(), data,
            [](IInitializePotentialDragHandler& handler, PointerEventData& event) {
                handler.OnInitializePotentialDrag(event);
            });
}

void EventSystem::Drag(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    if (!data.pointerDrag || data.delta.sqrMagnitude() <= 0.0f) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(_pixelDragThreshold);
        // Squares are compared to save a root: with a threshold of 10, a move of (6, 8) gives 100
        // and is just enough.
        bool far = (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(
            data.pointerDrag.get(), data,
            [](IBeginDragHandler& handler, PointerEventData& event) { handler.OnBeginDrag(event); });
        if (!StillRouting()) return;
        data.dragging = true;
    }
    // A drag that belongs to another object takes the press away: the pressed object gets its
    // pointer up and no click follows. When both are the same object, the press stays and may
    // still end in a click.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            data.pointerPress.get(), data,
            [](IPointerUpHandler& handler, PointerEventData& event) { handler.OnPointerUp(event); });
        if (!StillRouting()) return;
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(
        data.pointerDrag.get(), data,
        [](IDragHandler& handler, PointerEventData& event) { handler.OnDrag(event); });
}

// The order is pointer up, then a click or a drop, then the end of the drag.
void EventSystem::Release(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    ExecuteEvents::Execute<IPointerUpHandler>(
        data.pointerPress.get(), data,
        [](IPointerUpHandler& handler, PointerEventData& event) { handler.OnPointerUp(event); });
    if (!StillRouting()) return;
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // A click needs the release to lead to the same handler that was pressed; letting go over
    // something else gives none.
    if (data.pointerPress && data.pointerPress.get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            clickHandler, data,
            [](IPointerClickHandler& handler, PointerEventData& event) { handler.OnPointerClick(event); });
    } else if (data.pointerDrag && data.dragging) {
        // The drop goes to what lies under the pointer, or the nearest handler above it, not to
        // the dragged object.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(
            hit, data, [](IDropHandler& handler, PointerEventData& event) { handler.OnDrop(event); });
    }
    if (!StillRouting()) return;
    // Cleared only after the click or drop, whose handlers receive this data; the drag fields last
    // until OnEndDrag has run.
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(
            data.pointerDrag.get(), data,
            [](IEndDragHandler& handler, PointerEventData& event) { handler.OnEndDrag(event); });
    data.pointerDrag = nullptr;
    data.dragging = false;
}

// Ends a pointer without click or drop, but still sends the pointer up and the end of a running
// drag, so that handlers can leave their pressed or dragging state.
void EventSystem::Abandon(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    data.eligibleForClick = false;
    ExecuteEvents::Execute<IPointerUpHandler>(
        data.pointerPress.get(), data,
        [](IPointerUpHandler& handler, PointerEventData& event) { handler.OnPointerUp(event); });
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(
            data.pointerDrag.get(), data,
            [](IEndDragHandler& handler, PointerEventData& event) { handler.OnEndDrag(event); });
}

void EventSystem::OnDisable() {
    // Moved out before any handler runs, so a nested call finds no pointers and cannot abandon the
    // same one twice.
    auto pointers = std::move(_pointers);
    _pointers.clear();
    for (auto& [id, pointer] : pointers) Abandon(pointer);
    // A handler switched the system off: the routing that called it still holds one of these.
    if (_routing) _letGo.push_back(std::move(pointers));
}

void EventSystem::Describe(json::Members<EventSystem>& m) {
    m.Field("_pixelDragThreshold", &EventSystem::_pixelDragThreshold);
}

HOUSEDAYS_COMPONENT(EventSystem);

}  // namespace engine
