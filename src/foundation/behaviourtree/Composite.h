#pragma once
// A task that owns an ordered list of child tasks and drives them by their statuses.
#include <memory>
#include <utility>
#include <vector>

#include "foundation/behaviourtree/BaseTask.h"

namespace BehaviourTree {

using TaskList = std::vector<std::unique_ptr<BaseTask>>;

// Gathers child tasks of any kinds into one list, in the order given.
template <class... Tasks>
TaskList MakeTaskList(std::unique_ptr<Tasks>... tasks) {
    TaskList list;
    list.reserve(sizeof...(tasks));
    (list.push_back(std::move(tasks)), ...);
    return list;
}

class Composite : public BaseTask {
public:
    const TaskList& Subtasks() const { return _subtasks; }

protected:
    explicit Composite(TaskList subtasks) : _subtasks(std::move(subtasks)) {}

    // Resets every child that has left Waiting, in list order.
    void OnReset() override;

    TaskList _subtasks;
};

}  // namespace BehaviourTree
