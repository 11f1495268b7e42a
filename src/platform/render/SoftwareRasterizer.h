#pragma once
// Draws a camera's geometry into its render texture on the CPU, so the game can read the pixels
// back the same frame with or without a window: flat-shaded triangles with a depth test, the
// opaque ones first, then the transparent ones blended by alpha. Interface canvases are not drawn.
#include "platform/render/RenderFrame.h"

namespace engine {

void RasterizeCameraPass(const CameraPass& pass, RenderTexture& target);

// The lit colour of a surface facing `normal` at `position` (the same rule every back end uses):
// ambient plus each light's diffuse share, times the material's colour, plus its emission.
Color ShadeSurface(const CameraPass& pass, const MeshItem& item, Vector3 position, Vector3 normal);

}  // namespace engine
