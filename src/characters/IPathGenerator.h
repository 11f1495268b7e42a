#pragma once
// How a walker gets the corners it walks: asked with the character's navigation agent and the point
// to reach.
#include <optional>

#include "platform/Vector.h"
#include "platform/navigation/NavMeshPath.h"

namespace engine {
class NavMeshAgent;
}

namespace Home::Navigation {

class IPathGenerator {
public:
    virtual ~IPathGenerator() = default;
    // None when no way was found; a path that only gets near the point counts as found.
    virtual std::optional<engine::NavMeshPath> GeneratePath(engine::NavMeshAgent& agent,
                                                            engine::Vector3 point) = 0;
};

}  // namespace Home::Navigation
