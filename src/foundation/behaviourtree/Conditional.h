#pragma once
// Finishes on its first tick: all its conditions are asked in order and the last answer decides
// between Completed and Failed. With no condition it fails.
#include <functional>
#include <utility>
#include <vector>

#include "foundation/behaviourtree/BaseTask.h"

namespace BehaviourTree {

class Conditional : public BaseTask {
public:
    using Condition = std::function<bool()>;

    explicit Conditional(std::vector<Condition> areValid);
    template <class... Conditions>
    explicit Conditional(Conditions... areValid)
        : Conditional(std::vector<Condition>{Condition(areValid)...}) {}

protected:
    void OnUpdated() override;

private:
    std::vector<Condition> _isValid;
};

}  // namespace BehaviourTree
