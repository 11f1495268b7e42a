#pragma once
// Draws each frame after the late updates: render-texture cameras on the CPU (so their pixels can be
// read headless), then the whole frame through the back end when one is set. With neither, no frame
// is gathered at all.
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
    // The frame drawn last, for tests and screenshots.
    static const RenderFrame& LastFrame();
};

}  // namespace engine
