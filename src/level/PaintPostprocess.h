#pragma once
// The paint camera's post-process shader, written as C++ passes: pass 0 copies the camera's picture,
// pass 1 multiplies every channel by the global "_PaintFade" (1 while the floor is wet, tweened to 0
// once it is clean). Materials name it by kPaintPostprocessShader.
inline constexpr const char* kPaintPostprocessShader = "PaintPostprocess";
