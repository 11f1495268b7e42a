/*
 * Finishes in a single tick, with the text built once in the constructor.
 */
#include "foundation/behaviourtree/Log.h"

#include "platform/Log.h"

namespace BehaviourTree {

Log::Log(const std::string& message) : _message("<color=yellow>" + message + " : Started</color>") {}

void Log::OnUpdated() {
    // Qualified, because plain Log means this class here.
    engine::Log::Info(_message);
    SetTaskStatus(TaskResult::Completed);
}

}  // namespace BehaviourTree
