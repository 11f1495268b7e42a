#pragma once
// A node of a behaviour tree. Its owner starts it and ticks it once a frame; a task reports its
// outcome by setting its status to Completed or Failed while it is ticked.
#include "foundation/behaviourtree/TaskResult.h"

namespace BehaviourTree {

class BaseTask {
public:
    BaseTask() = default;
    BaseTask(const BaseTask&) = delete;
    BaseTask& operator=(const BaseTask&) = delete;
    virtual ~BaseTask() = default;

    TaskResult TaskStatus() const { return _taskStatus; }

    // Only from Waiting; anything else is left alone.
    void Start();
    // Only while running.
    void Update();
    // Back to Waiting, unless it is there already.
    void Reset();
    void Restart();

protected:
    void SetTaskStatus(TaskResult status) { _taskStatus = status; }

    virtual void OnReset() {}
    virtual void OnStarted() {}
    virtual void OnUpdated() = 0;

private:
    TaskResult _taskStatus = TaskResult::Waiting;
};

}  // namespace BehaviourTree
