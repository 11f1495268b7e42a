/*
 * Ends and frees coroutine frames, and runs the timed waits, which hold their parent while
 * MoveNext answers true.
 */
#include "platform/routines/Routine.h"

#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

namespace {
const Yield& NoYield() {
    static const Yield none;
    return none;
}
}  // namespace

const Yield& Steppable::Current() const {
    return NoYield();
}

void Steppable::Reset() {
    Log::Error("This routine cannot be restarted (not supported).");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::Ended() {
    promise_type& promise = _handle.promise();
    // Drops the last yield first, so that a finished routine lets go of what it waited for even
    // when the next line throws.
    promise.current = Yield();
    if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
    return false;
}

bool WaitForSecondsRealtime::MoveNext() {
    double now = Time::realtimeSinceStartup();
    // The wait counts from its first step, not from construction; a wait of 0 ends there, as 0 < 0
    // is false.
    if (_start < 0) _start = now;
    return now - _start < _seconds;
}

bool WaitForGameSeconds::MoveNext() {
    float now = Time::time();
    if (!_started) {
        _started = true;
        _start = now;
    }
    return now - _start < _seconds;
}

}  // namespace engine
