#include "foundation/behaviourtree/Conditional.h"

namespace BehaviourTree {

Conditional::Conditional(std::vector<Condition> areValid) {
    // Empty callbacks add nothing, as combining multicast callbacks skips missing ones.
    for (auto& condition : areValid) {
        if (condition) _isValid.push_back(std::move(condition));
    }
}

void Conditional::OnUpdated() {
    if (_isValid.empty()) {
        SetTaskStatus(TaskResult::Failed);
        return;
    }
    bool valid = false;
    for (const auto& condition : _isValid) valid = condition();
    SetTaskStatus(valid ? TaskResult::Completed : TaskResult::Failed);
}

}  // namespace BehaviourTree
