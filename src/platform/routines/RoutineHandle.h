#pragma once
// The handle of a routine that the engine runs: tells whether it is done, and is what StopCoroutine takes.
// An empty handle (the default) stands for "no routine" and reads as done.
#include <memory>

namespace engine {

namespace detail {
struct RoutineRecord;
}

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineRecord> record) : _record(std::move(record)) {}

    // Ended by itself, stopped, or stopped with its owner; true for an empty handle.
    bool IsDone() const;
    bool IsRunning() const { return !IsDone(); }
    // Whether the handle refers to a routine at all (running or not).
    explicit operator bool() const { return _record != nullptr; }
    bool operator==(const RoutineHandle&) const = default;

    const std::shared_ptr<detail::RoutineRecord>& record() const { return _record; }

private:
    std::shared_ptr<detail::RoutineRecord> _record;
};

}  // namespace engine
