#pragma once
// A path generator that hands out the corners it was given, wherever the agent stands; no corners
// means no path.
#include <vector>

#include "characters/IPathGenerator.h"

class FakePathGenerator : public Home::Navigation::IPathGenerator {
public:
    explicit FakePathGenerator(std::vector<engine::Vector3> corners) : _corners(std::move(corners)) {}

    std::optional<engine::NavMeshPath> GeneratePath(engine::NavMeshAgent&, engine::Vector3) override {
        if (_corners.empty()) return std::nullopt;
        engine::NavMeshPath path;
        path.Set(_corners, engine::NavMeshPathStatus::Complete);
        return path;
    }

private:
    std::vector<engine::Vector3> _corners;
};
