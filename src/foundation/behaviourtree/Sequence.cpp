/*
 * Drives one child at a time through a cursor. Starting moves it to the first child; each tick
 * updates the current child and hands its outcome to one of two virtual hooks, which selectors
 * override. NextTask alone moves the cursor forward.
 */
#include "foundation/behaviourtree/Sequence.h"

namespace BehaviourTree {

Sequence::Sequence(TaskList subtasks) : Composite(std::move(subtasks)) {
    Sequence::UpdateEnumerator();
}

BaseTask* Sequence::CurrentTask() const {
    if (_enumerator < 0 || _enumerator >= static_cast<int>(_subtasks.size())) return nullptr;
    return _subtasks[static_cast<std::size_t>(_enumerator)].get();
}

void Sequence::OnReset() {
    Composite::OnReset();
    // Virtual, so a random sequence draws its new order here.
    UpdateEnumerator();
}

void Sequence::OnStarted() {
    NextTask();
}

void Sequence::OnUpdated() {
    BaseTask* current = CurrentTask();
    if (!current) return;
    current->Update();
    if (current->TaskStatus() == TaskResult::Failed) {
        CurrentTaskFailed();
    } else if (current->TaskStatus() == TaskResult::Completed) {
        CurrentTaskCompleted();
    }
}

void Sequence::CurrentTaskCompleted() {
    NextTask();
}

void Sequence::CurrentTaskFailed() {
    SetTaskStatus(TaskResult::Failed);
}

void Sequence::NextTask() {
    // With two children the cursor goes -1, 0, 1, 2 and stays at 2, where CurrentTask gives null.
    if (_enumerator < static_cast<int>(_subtasks.size())) ++_enumerator;
    if (BaseTask* next = CurrentTask()) {
        next->Start();
        SetTaskStatus(TaskResult::Successed);
    } else {
        // An empty sequence gets here from OnStarted, so it is Completed before any tick.
        SetTaskStatus(TaskResult::Completed);
    }
}

void Sequence::UpdateEnumerator() {
    _enumerator = -1;
}

}  // namespace BehaviourTree
