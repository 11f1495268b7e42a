#pragma once
// The cross-section a rope's mesh is swept with. Kept as authored data: nothing draws a rope mesh
// while the game runs without a window.
#include <vector>

#include "platform/Vector.h"
#include "platform/json/Members.h"

namespace Lashline {

class MeshConfigurator {
public:
    MeshConfigurator() { Profile.reserve(3); }

    int BendCrossectionsNumber = 0;
    int VertexNumber = 3;
    bool FlipNormals = false;
    std::vector<engine::Vector3> Profile;

    static void Describe(engine::json::Members<MeshConfigurator>& m);
};

}  // namespace Lashline
