#pragma once
// The step interface every routine has, and what a step hands back.
//
// A routine is stepped: MoveNext runs it up to its next yield and answers false once it has ended;
// Current is what that step yielded. What a yield means depends on who steps the routine:
//   - the engine (StartCoroutine, see Coroutines.h) honours every wait: a next frame, seconds of game
//     time, the end of the frame, another routine's handle, and it descends into nested steppables;
//   - a hand-stepping driver (the game's CoroutineExecutor and its parallel and sequential groups)
//     descends only into yielded steppables and treats every other yield as "one step".
// So an opaque wait such as WaitForSeconds lasts one step inside such a driver, while steppable waits
// (WaitForGameSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile, nested routines) hold everywhere.
#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/routines/RoutineHandle.h"

namespace engine {

class Steppable;
using StepPtr = std::shared_ptr<Steppable>;

// A steppable handed over by value (a routine, a wait object), to be moved into shared ownership.
template <class T>
concept OwnedStep = std::derived_from<std::remove_cvref_t<T>, Steppable> && !std::is_lvalue_reference_v<T>;

// Waits `seconds` of game (scaled) time when the engine steps it; opaque to hand-stepping drivers.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds_) : seconds(seconds_) {}
    float seconds;
};

// Resumes at the end of the current frame, after late update, when the engine steps it.
struct WaitForEndOfFrame {};

// `co_yield NextFrame;` (or `co_yield nullptr;`): resume in the next frame.
inline constexpr std::nullptr_t NextFrame = nullptr;

// One yielded value: next frame, game seconds, end of frame, another routine's handle, or a nested
// steppable.
class Yield {
public:
    enum class Kind { NextFrame, GameSeconds, EndOfFrame, Handle, Nested };

    Yield() = default;
    Yield(std::nullptr_t) {}
    Yield(WaitForSeconds wait) : _kind(Kind::GameSeconds), _seconds(wait.seconds) {}
    Yield(WaitForEndOfFrame) : _kind(Kind::EndOfFrame) {}
    Yield(RoutineHandle handle) : _kind(Kind::Handle), _handle(std::move(handle)) {}
    Yield(StepPtr nested) : _kind(nested ? Kind::Nested : Kind::NextFrame), _nested(std::move(nested)) {}
    // A steppable passed by value (a routine, a wait object) is moved into shared ownership.
    template <OwnedStep T>
    Yield(T&& step);

    // Becomes a wait that holds no routine (next frame, game seconds, end of frame) at the cost of a few
    // stores: these are what routines yield every frame.
    void SetPlain(Kind kind, float seconds = 0) {
        _kind = kind;
        _seconds = seconds;
        if (_handle) _handle = {};
        if (_nested) _nested = nullptr;
    }

    Kind kind() const { return _kind; }
    float seconds() const { return _seconds; }
    const RoutineHandle& handle() const { return _handle; }
    const StepPtr& nested() const { return _nested; }
    bool IsSteppable() const { return _kind == Kind::Nested; }

private:
    Kind _kind = Kind::NextFrame;
    float _seconds = 0;
    RoutineHandle _handle;
    StepPtr _nested;
};

class Steppable {
public:
    virtual ~Steppable() = default;
    // Runs up to the next yield; false once the routine has ended.
    virtual bool MoveNext() = 0;
    // What the last step yielded; "next frame" before the first step and after the end.
    virtual const Yield& Current() const;
    // Starts over. Most routines cannot: the default logs a not-supported error and does nothing.
    virtual void Reset();
};

// A routine or wait object moved into shared ownership, seen through the step interface.
template <OwnedStep T>
StepPtr MakeStep(T&& step) {
    return std::make_shared<std::remove_cvref_t<T>>(std::move(step));
}
inline StepPtr MakeStep(StepPtr step) {
    return step;
}

template <OwnedStep T>
Yield::Yield(T&& step) : _kind(Kind::Nested), _nested(MakeStep(std::move(step))) {}

}  // namespace engine
