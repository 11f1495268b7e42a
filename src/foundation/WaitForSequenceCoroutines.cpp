/*
 * Steps only the executor at _index, and frees it before moving on, so a finished child is not
 * kept until the group goes.
 */
#include "foundation/WaitForSequenceCoroutines.h"

WaitForSequenceCoroutines::WaitForSequenceCoroutines(std::vector<engine::StepPtr> routines) {
    _executors.reserve(routines.size());
    for (auto& routine : routines)
        _executors.push_back(std::make_unique<CoroutineExecutor>(std::move(routine)));
}

bool WaitForSequenceCoroutines::MoveNext() {
    auto count = static_cast<std::int32_t>(_executors.size());
    if (_index >= count) return false;
    auto& current = _executors[static_cast<std::size_t>(_index)];
    if (current->MoveNext()) return true;
    current.reset();
    ++_index;
    // With two children, the end of the first gives 1 < 2 and the group goes on; the end of the
    // second gives 2 < 2 and it stops.
    return _index < count;
}
