/*
 * Asks the agent itself for the path and turns a failed calculation into an empty optional.
 */
#include "characters/SimplePathGenerator.h"

#include "platform/navigation/NavMeshAgent.h"

namespace Home::Navigation {

std::optional<engine::NavMeshPath> SimplePathGenerator::GeneratePath(engine::NavMeshAgent& agent,
                                                                     engine::Vector3 point) {
    // The agent stays enabled afterwards, even when no path is found.
    agent.SetEnabled(true);
    engine::NavMeshPath path;
    if (!agent.CalculatePath(point, path)) return std::nullopt;
    return path;
}

}  // namespace Home::Navigation
