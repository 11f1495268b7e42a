#pragma once
// The render step that ends each frame, after the late updates: render-texture cameras drawn on the
// CPU (so their pixels can be read headless), then the whole frame through the back end when one is
// set; with neither, no frame is gathered at all. Then each enabled camera, by depth (ties in the
// order they were made), gives its CameraHooks their pre-render, render-image and post-render calls.
#include <functional>
#include <memory>

#include "platform/render/RenderFrame.h"

namespace engine {

// Where frames go: the window's OpenGL back end, or none (headless and tests).
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const RenderFrame& frame) = 0;
};

class Rendering {
public:
    // Frames are drawn on the current engine from the next frame on; null goes back to headless.
    static void SetBackend(std::shared_ptr<RenderBackend> backend);
    // A camera was given a render texture: from now on frames are gathered for it.
    static void RequestTextureCameras();
    // A camera was enabled: from now on the render step calls the cameras' hooks.
    static void RequestCameraHooks();
    // The frame drawn last, for tests and screenshots.
    static const RenderFrame& LastFrame();
};

}  // namespace engine
