#pragma once
// The status every behaviour-tree task carries. Started and Successed both mean "still running".
#include <cstdint>

namespace BehaviourTree {

enum class TaskResult : std::int32_t { Waiting = 0, Started = 1, Successed = 2, Completed = 3, Failed = 4 };

inline bool IsRunning(TaskResult status) {
    return status == TaskResult::Started || status == TaskResult::Successed;
}
inline bool IsFinished(TaskResult status) {
    return status == TaskResult::Completed || status == TaskResult::Failed;
}

}  // namespace BehaviourTree
