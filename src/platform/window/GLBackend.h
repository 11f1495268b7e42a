#pragma once
// Draws frames with OpenGL 3.3 (core profile) into the current context: each camera clears its
// viewport and draws its meshes lit by the scene's lights, then the canvases go on top as textured
// quads. Sprites come from content/sprites/NAME.png (drawn flat in their colour when there is none),
// texts from DejaVu Sans, render textures from their CPU pixels.
#include <memory>
#include <string>
#include <vector>

#include "platform/Color32.h"
#include "platform/render/Rendering.h"

namespace engine {

class GLProgram;
struct GLTexture;

class GLBackend : public RenderBackend {
public:
    // Null with the reason when the context cannot draw (no OpenGL 3.3, shaders that do not build).
    static std::shared_ptr<GLBackend> Create(std::string& error);
    ~GLBackend() override;

    void Draw(const RenderFrame& frame) override;
    // Gives the OpenGL objects back while their context still exists; nothing is drawn afterwards.
    void Release();
    // While paused (a minimised window) frames are not drawn.
    void SetPaused(bool paused) { _paused = paused; }
    // Keeps a copy of every drawn frame's pixels (rows from the top), for a screenshot.
    void SetCapture(bool capture) { _capture = capture; }
    const std::vector<Color32>& CapturedPixels() const { return _captured; }
    int CapturedWidth() const { return _capturedWidth; }
    int CapturedHeight() const { return _capturedHeight; }
    // Draw calls and state changes of the last frame, for the bench.
    int DrawCalls() const { return _drawCalls; }
    int StateChanges() const { return _stateChanges; }

    struct Resources;

private:
    GLBackend();
    // Binds the texture for the program's sampler, or tells the program there is none.
    void UseTexture(GLProgram& program, const GLTexture* texture);

    std::unique_ptr<Resources> _gl;
    bool _capture = false;
    bool _paused = false;
    std::vector<Color32> _captured;
    int _capturedWidth = 0, _capturedHeight = 0;
    int _drawCalls = 0, _stateChanges = 0;
};

}  // namespace engine
