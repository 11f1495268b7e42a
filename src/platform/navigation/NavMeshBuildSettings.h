#pragma once
// The one agent every navigation mesh is built for (the girl, the cat and the hero share it), and the
// size of the cells and tiles the mesh is built from.
#include "platform/Vector.h"

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.3f;
    float maxSlope = 45.0f;  // degrees
    float cellSize = 0.1f;
    // Half the cell size, so that a step of the climb height is told apart from a ledge.
    float cellHeight = 0.05f;
    int tileSize = 32;  // cells

    float TileWorldSize() const { return cellSize * static_cast<float>(tileSize); }
    // How far from a mesh a path's ends may lie and still be taken onto it.
    Vector3 QueryHalfExtents() const { return {1.0f, agentHeight, 1.0f}; }
};

}  // namespace engine
