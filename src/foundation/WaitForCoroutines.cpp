/*
 * Steps a group of children side by side, one executor for each; emptied slots mark the children
 * that have ended.
 */
#include "foundation/WaitForCoroutines.h"

WaitForCoroutines::WaitForCoroutines(std::vector<engine::StepPtr> routines) {
    _executors.reserve(routines.size());
    for (auto& routine : routines)
        _executors.push_back(std::make_unique<CoroutineExecutor>(std::move(routine)));
}

// Emptied from the back by hand, because a vector's own destructor promises no element order.
WaitForCoroutines::~WaitForCoroutines() {
    while (!_executors.empty()) _executors.pop_back();
}

bool WaitForCoroutines::MoveNext() {
    std::size_t ended = 0;
    for (auto& executor : _executors) {
        if (executor && !executor->MoveNext()) executor.reset();
        if (!executor) ++ended;
    }
    // With no children this is 0 < 0, so an empty group ends on its first call.
    return ended < _executors.size();
}
