#pragma once
// The shapes an interface item covers on the screen, in pixels: a filled image shows only the part
// its fill amount leaves (a strip for horizontal and vertical fills, a pie for radial ones).
#include <vector>

#include "platform/render/RenderFrame.h"

namespace engine {

// Triangles, three vertices each.
std::vector<UIVertex> ImageTriangles(const UIItem& item);

}  // namespace engine
