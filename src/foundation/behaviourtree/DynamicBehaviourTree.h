#pragma once
// A sample component of the behaviour-tree library: a selector over three timed branches that logs
// "First", "Second" and "Third" about three seconds apart and then completes.
#include <memory>

#include "foundation/behaviourtree/BaseTask.h"
#include "platform/Component.h"

namespace BehaviourTree {

class DynamicBehaviourTree : public engine::Behaviour {
public:
    const BaseTask* Root() const { return _root.get(); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::unique_ptr<BaseTask> _root;
};

}  // namespace BehaviourTree
