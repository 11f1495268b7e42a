#pragma once
// The home's own path generator: the mesh's path as the engine finds it.
#include "characters/IPathGenerator.h"

namespace Home::Navigation {

class SimplePathGenerator : public IPathGenerator {
public:
    std::optional<engine::NavMeshPath> GeneratePath(engine::NavMeshAgent& agent,
                                                    engine::Vector3 point) override;
};

}  // namespace Home::Navigation
