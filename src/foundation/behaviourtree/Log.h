#pragma once
// Writes one marked line to the engine log and completes; for tracing a tree while building it.
#include <string>

#include "foundation/behaviourtree/BaseTask.h"

namespace BehaviourTree {

class Log : public BaseTask {
public:
    explicit Log(const std::string& message);

protected:
    void OnUpdated() override;

private:
    std::string _message;
};

}  // namespace BehaviourTree
