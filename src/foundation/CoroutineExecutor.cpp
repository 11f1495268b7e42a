/*
 * Keeps nested routines as a stack: the running one in _active, its waiting parents in _parents,
 * the nearest one last.
 */
#include "foundation/CoroutineExecutor.h"

bool CoroutineExecutor::MoveNext() {
    if (!_active) return false;
    if (_active->MoveNext()) {
        const engine::Yield& yielded = _active->Current();
        if (yielded.IsSteppable()) {
            engine::StepPtr nested = yielded.nested();
            _parents.push_back(std::move(_active));
            _active = std::move(nested);
        }
        return true;
    }
    if (_parents.empty()) {
        // Clearing _active makes later calls return false at once and Current() fall back to the
        // base value.
        _active.reset();
        return false;
    }
    _active = std::move(_parents.back());
    _parents.pop_back();
    return true;
}

const engine::Yield& CoroutineExecutor::Current() const {
    return _active ? _active->Current() : Steppable::Current();
}

void CoroutineExecutor::Reset() {
    _active.reset();
    _parents.clear();
}

void CoroutineExecutor::ExecuteSynchronously(engine::StepPtr routine) {
    CoroutineExecutor executor(std::move(routine));
    // Loops without a pause, so a routine that never ends never returns control.
    while (executor.MoveNext()) {
    }
}
