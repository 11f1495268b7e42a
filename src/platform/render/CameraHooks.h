#pragma once
// What a component on a camera's object is told each frame while the camera is enabled, in the render
// step that ends the frame, cameras taken by depth: just before the camera renders, the picture it
// rendered (`source`, a temporary lent for the call) with where the picture goes (`destination`, the
// camera's target texture, or null for the screen), and just after. Headless nothing is drawn, so the
// source holds the target's pixels for a camera with a target texture and is clear for the screen.
// A component takes part by deriving from this as well as from its component class.
#include "platform/render/RenderTexture.h"

namespace engine {

class CameraHooks {
public:
    virtual ~CameraHooks() = default;

    virtual void OnPreRender() {}
    virtual void OnRenderImage(const RenderTexturePtr& /*source*/, const RenderTexturePtr& /*destination*/) {}
    virtual void OnPostRender() {}
};

}  // namespace engine
