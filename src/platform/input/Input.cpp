/*
 * Queues fed touch and mouse events and turns them into state that holds still for a frame. The
 * Inject calls append to queues, except that a mouse move overwrites the position still pending.
 * InputState::Advance, subscribed to the Input phase, applies what one frame may take and leaves
 * the rest queued in order. The getters read the result, so a press fed now shows only after the
 * next Advance. Everything shares one InputState, held as a service of the current Engine.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;
// Taps count as one series when they come this close in time and place.
constexpr float kMultiTapSeconds = 0.5f;
constexpr float kMultiTapPixels = 40.0f;

enum class FedKind { Down, Move, Up, Cancel };

struct Fed {
    FedKind kind;
    int fingerId;
    Vector2 position;
};

struct LastTap {
    float time = -1000;
    Vector2 position;
    int count = 0;
};

struct InputState {
    InputState() {
        // The callback captures this, so the state must stay at its address. frameStep is the last
        // member and is therefore destroyed first, before the queues that Advance uses.
        frameStep = Engine::Current().Phase(FramePhase::Input).Subscribe([this] { Advance(); });
    }

    std::vector<Touch> touches;
    std::vector<Fed> fed;
    std::vector<int> ignoredFingers;
    std::vector<std::pair<int, LastTap>> lastTaps;
    bool multiTouch = true;

    bool mouseFed = false;
    Vector2 mousePosition;
    Vector2 fedMousePosition;
    bool mouseHeld[kMouseButtons] = {};
    bool mouseWasHeld[kMouseButtons] = {};
    std::vector<std::pair<int, bool>> fedButtons;
    // Scratch of Advance, kept between frames so that a frame allocates nothing.
    std::vector<int> stepped;
    std::vector<Fed> later;
    std::vector<std::pair<int, bool>> buttonsLater;
    Event<> beforeStep;
    Subscription frameStep;

    // The pointer goes into the touches vector, so it must not be kept across a push_back or an
    // erase.
    Touch* Find(int fingerId) {
        auto found = std::find_if(touches.begin(), touches.end(),
                                  [&](const Touch& t) { return t.fingerId == fingerId; });
        return found == touches.end() ? nullptr : &*found;
    }

    LastTap& TapsOf(int fingerId) {
        for (auto& [id, tap] : lastTaps) {
            if (id == fingerId) return tap;
        }
        return lastTaps.emplace_back(fingerId, LastTap{}).second;
    }

    bool Ignored(int fingerId) const {
        return std::find(ignoredFingers.begin(), ignoredFingers.end(), fingerId) != ignoredFingers.end();
    }

    // Applies one fed event; false when its finger already took its step this frame.
    bool Apply(const Fed& event, std::vector<int>& steppedFingers) {
        if (std::find(steppedFingers.begin(), steppedFingers.end(), event.fingerId) != steppedFingers.end())
            return false;
        Touch* touch = Find(event.fingerId);
        if (event.kind == FedKind::Down) {
            if (touch) return true;  // already down: nothing to do
            // A refused finger is remembered, because its later moves must be dropped too. Its Up
            // or Cancel removes it from the list, after which a new Down of that finger can count.
            if (!multiTouch && !touches.empty()) {
                ignoredFingers.push_back(event.fingerId);
                return true;
            }
            LastTap& taps = TapsOf(event.fingerId);
            float now = Time::unscaledTime();
            // Measured from one press to the next, not from the lift. After a press at 1.0 s and
            // (100, 100), one at 1.4 s and (130, 100) is 0.4 s and 30 pixels away, so the count
            // becomes 2; at 1.6 s it would start again at 1.
            bool series = now - taps.time <= kMultiTapSeconds &&
                          Vector2::Distance(taps.position, event.position) <= kMultiTapPixels;
            taps.count = series ? taps.count + 1 : 1;
            taps.time = now;
            taps.position = event.position;
            touches.push_back(
                {event.fingerId, event.position, Vector2::zero(), TouchPhase::Began, taps.count});
        } else if (Ignored(event.fingerId)) {
            if (event.kind != FedKind::Move) std::erase(ignoredFingers, event.fingerId);
            return true;
        } else if (!touch) {
            return true;  // a finger that is not down: nothing to move or lift
        } else if (event.kind == FedKind::Move) {
            touch->deltaPosition = event.position - touch->position;
            touch->position = event.position;
            touch->phase = TouchPhase::Moved;
        } else {
            // The touch stays in the list with its final phase for this frame, so that the game
            // can read it; the next Advance removes it.
            touch->phase = event.kind == FedKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        steppedFingers.push_back(event.fingerId);
        return true;
    }

    void Advance() {
        // Raised before the queue is walked, since a handler may append to fed, which would
        // invalidate the loop below.
        beforeStep.Raise();
        // Ended touches go before new events are applied; otherwise a finger coming down again
        // would be found as already down and its press dropped.
        std::erase_if(touches, [](const Touch& t) {
            return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = Vector2::zero();
        }
        stepped.clear();
        later.clear();
        // Down, Move and Up of one finger fed together take three frames: Began, then Moved, then
        // Ended. Events of other fingers are not held back by the wait.
        for (const Fed& event : fed) {
            // A finger's events keep their order: once one waits, the rest of that finger waits too.
            bool blocked = std::any_of(later.begin(), later.end(),
                                       [&](const Fed& f) { return f.fingerId == event.fingerId; });
            // Moves of a finger that is moving this frame join into one step.
            Touch* touch = Find(event.fingerId);
            // The phases were reset above, so Moved here means moved in this frame. From x 10,
            // moves to 14 and 20 give a delta of 4 and then 4 + 6 = 10, the whole way travelled.
            if (!blocked && event.kind == FedKind::Move && touch && touch->phase == TouchPhase::Moved) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
                continue;
            }
            if (blocked || !Apply(event, stepped)) later.push_back(event);
        }
        // The waiting events become the queue for the next frame, and the spent buffer is kept for
        // its capacity.
        fed.swap(later);

        mousePosition = fedMousePosition;
        // Must come before the button changes below: GetMouseButtonDown and GetMouseButtonUp
        // compare the two arrays to find what changed in this frame.
        std::copy(std::begin(mouseHeld), std::end(mouseHeld), std::begin(mouseWasHeld));
        // A button's second change in one frame waits for the next.
        stepped.clear();
        buttonsLater.clear();
        for (auto& [button, down] : fedButtons) {
            if (std::find(stepped.begin(), stepped.end(), button) != stepped.end()) {
                buttonsLater.emplace_back(button, down);
                continue;
            }
            mouseHeld[button] = down;
            stepped.push_back(button);
        }
        fedButtons.swap(buttonsLater);
    }

    // The mouse as the first finger when nobody feeds the mouse itself.
    const Touch* StandIn() const { return !mouseFed && !touches.empty() ? &touches.front() : nullptr; }
};

InputState& State() {
    return Engine::Current().Service<InputState>();
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& touches = State().touches;
    // An index out of range gives a default Touch.
    if (index < 0 || index >= static_cast<int>(touches.size())) return {};
    return touches[static_cast<std::size_t>(index)];
}

bool Input::multiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

bool Input::mousePresent() {
    auto& state = State();
    return state.mouseFed || !state.touches.empty();
}

Vector3 Input::mousePosition() {
    auto& state = State();
    if (const Touch* finger = state.StandIn()) return {finger->position.x, finger->position.y, 0};
    return {state.mousePosition.x, state.mousePosition.y, 0};
}

bool Input::GetMouseButton(int button) {
    auto& state = State();
    if (button < 0 || button >= kMouseButtons) return false;
    if (state.StandIn()) return button == 0;
    return state.mouseHeld[button];
}

bool Input::GetMouseButtonDown(int button) {
    auto& state = State();
    if (button < 0 || button >= kMouseButtons) return false;
    if (const Touch* finger = state.StandIn()) return button == 0 && finger->phase == TouchPhase::Began;
    return state.mouseHeld[button] && !state.mouseWasHeld[button];
}

bool Input::GetMouseButtonUp(int button) {
    auto& state = State();
    if (button < 0 || button >= kMouseButtons) return false;
    if (const Touch* finger = state.StandIn())
        return button == 0 && (finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled);
    return !state.mouseHeld[button] && state.mouseWasHeld[button];
}

void Input::InjectTouchDown(int fingerId, Vector2 position) {
    State().fed.push_back({FedKind::Down, fingerId, position});
}

void Input::InjectTouchMove(int fingerId, Vector2 position) {
    State().fed.push_back({FedKind::Move, fingerId, position});
}

// The empty position is never read: Apply changes only the phase for Up and Cancel, so the touch
// keeps its last place.
void Input::InjectTouchUp(int fingerId) {
    State().fed.push_back({FedKind::Up, fingerId, {}});
}

void Input::InjectTouchCancel(int fingerId) {
    State().fed.push_back({FedKind::Cancel, fingerId, {}});
}

void Input::InjectMouseMove(Vector2 position) {
    auto& state = State();
    // Takes effect at once, not at the next step, and nothing here sets it back: from now on
    // touches no longer stand in for the mouse.
    state.mouseFed = true;
    state.fedMousePosition = position;
}

void Input::InjectMouseButton(int button, bool down) {
    // Advance indexes mouseHeld with the queued button unchecked, so this range check has to stay.
    if (button < 0 || button >= kMouseButtons) return;
    auto& state = State();
    state.mouseFed = true;
    state.fedButtons.emplace_back(button, down);
}

Event<>& Input::BeforeStep() {
    return State().beforeStep;
}

}  // namespace engine
