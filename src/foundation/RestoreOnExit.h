#pragma once
// Puts something back when a scope ends, however it ends. A routine keeps one on its frame for what
// it changes for its own duration (a speed, a camera target, a touch flag): the frame is destroyed
// both when the routine finishes and when whoever runs it stops it half-way, so either way the change
// is undone exactly once. Dismiss() drops the restore, for a routine that hands the change on.
#include <functional>
#include <utility>

class RestoreOnExit {
public:
    RestoreOnExit() = default;
    explicit RestoreOnExit(std::function<void()> restore) : _restore(std::move(restore)) {}
    RestoreOnExit(RestoreOnExit&& other) noexcept : _restore(std::exchange(other._restore, {})) {}
    RestoreOnExit& operator=(RestoreOnExit&& other) noexcept {
        if (this != &other) {
            Run();
            _restore = std::exchange(other._restore, {});
        }
        return *this;
    }
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;
    ~RestoreOnExit() { Run(); }

    // Restores now instead of at the end of the scope.
    void Run() {
        if (auto restore = std::exchange(_restore, {})) restore();
    }
    void Dismiss() { _restore = {}; }

private:
    std::function<void()> _restore;
};
