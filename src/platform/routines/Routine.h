#pragma once
// A timed routine written as a C++20 coroutine: a function returning engine::Routine that uses co_yield
// to wait. Start it on a component with StartCoroutine (Coroutines.h); yield, for example:
//   co_yield NextFrame;                         // the next frame
//   co_yield WaitForSeconds(2);                 // two seconds of game time
//   co_yield WaitForSecondsRealtime(1);         // one second of real time, also while time scale is 0
//   co_yield WaitUntil([&] { return ready; });  // until the condition holds (also WaitWhile)
//   co_yield WaitForEndOfFrame();
//   co_yield Walk(hero);                        // a nested routine, run to its end
//   co_yield otherHandle;                       // until a routine the engine runs has ended
//
// When the parent goes on after a nested routine (the one rule):
//   a yielded steppable (a nested routine or a steppable wait) is entered at once: its first step runs
//   inside the parent's step that yielded it. From then on it holds the parent, and each of its own
//   yields is waited for as if the parent had yielded it. The step in which it ends is the step in
//   which the parent resumes, in that same frame. Entering and leaving a nested routine therefore
//   costs no frame: a nested routine that ends at its first step, or a WaitUntil whose condition
//   already holds, lets the parent go straight on.
// Hand-stepping drivers (the game's CoroutineExecutor) count steps their own way; see Steppable.h.
//
// Take coroutine parameters by value (a reference parameter can dangle once the caller returns), and
// hold scene objects through Ref<T>, checking them after every yield. An exception thrown by a step is
// caught by whoever steps the top routine (the engine logs it and ends that routine only).
//
// Name a lambda that captures by value before yielding it. GCC 12 destroys the captures of a lambda
// made inside a co_yield expression twice once the routine resumes (a compiler fault, not the engine's:
// a captured shared_ptr, Ref, string or std::function is freed while still in use). So, not
//   co_yield WaitUntil([context] { return context->AllowToClose(); });
// but
//   auto closable = [context] { return context->AllowToClose(); };
//   co_yield WaitUntil(closable);
// Lambdas that capture nothing, or only by reference, are safe in place.
#include <coroutine>
#include <exception>

#include "platform/routines/Steppable.h"
#include "platform/routines/Waits.h"

namespace engine {

class Routine final : public Steppable {
public:
    struct promise_type {
        Yield current;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(Yield value) {
            current = std::move(value);
            return {};
        }
        // The waits routines make most, without building a whole Yield.
        std::suspend_always yield_value(std::nullptr_t) {
            current.SetPlain(Yield::Kind::NextFrame);
            return {};
        }
        std::suspend_always yield_value(WaitForSeconds wait) {
            current.SetPlain(Yield::Kind::GameSeconds, wait.seconds);
            return {};
        }
        std::suspend_always yield_value(WaitForEndOfFrame) {
            current.SetPlain(Yield::Kind::EndOfFrame);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        // Routines wait only through co_yield, so that every wait is a visible step.
        template <class T>
        void await_transform(T&&) = delete;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() override;

    // Resumes the body up to its next co_yield; rethrows what the body threw. Written here so that the
    // engine's step of a routine it started is one inlined resume.
    bool MoveNext() override {
        if (IsDone()) return false;
        _handle.resume();
        return !_handle.done() || Ended();
    }
    const Yield& Current() const override {
        return _handle ? _handle.promise().current : Steppable::Current();
    }
    bool IsDone() const { return !_handle || _handle.done(); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    // After the last step: forgets the last yield and rethrows what the body threw; false otherwise.
    bool Ended();
    Handle _handle;
};

}  // namespace engine
