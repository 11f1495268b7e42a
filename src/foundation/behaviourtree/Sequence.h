#pragma once
// Runs its children one after another and fails at the first child that fails. A child started by
// the sequence is ticked from the sequence's next tick on.
#include "foundation/behaviourtree/Composite.h"

namespace BehaviourTree {

class Sequence : public Composite {
public:
    explicit Sequence(TaskList subtasks);
    template <class... Tasks>
    explicit Sequence(std::unique_ptr<Tasks>... tasks) : Sequence(MakeTaskList(std::move(tasks)...)) {}

    // The child under the cursor; null before the first child and after the last.
    BaseTask* CurrentTask() const;

protected:
    void OnReset() override;
    void OnStarted() override;
    void OnUpdated() override;
    virtual void CurrentTaskCompleted();
    virtual void CurrentTaskFailed();
    void NextTask();
    // Puts the cursor before the first child.
    virtual void UpdateEnumerator();

private:
    int _enumerator = -1;
};

}  // namespace BehaviourTree
