#pragma once
// The desktop window the game is played in: an OpenGL 3.3 context that frames are drawn into, the
// left mouse button as one finger, Escape as the back key, and the interface's screen following the
// window's size. Closing the window asks the game to quit.
#include <memory>
#include <string>

#include "platform/window/GLBackend.h"

namespace engine {

class GameWindow {
public:
    // Null with what is missing (no display, no OpenGL 3.3) when no window can be had. Without a
    // display the offscreen driver still gives a context, which counts only when `offscreen` allows
    // it (a screenshot run) or SDL_VIDEODRIVER asked for it.
    static std::unique_ptr<GameWindow> Open(int width, int height, bool offscreen, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Feeds this frame's mouse, keys and resizes to the engine; false once the window was closed.
    bool PumpEvents();
    // Shows the frame drawn during the last tick; waits for the display's refresh where it syncs to it.
    void Present();
    bool SyncsToDisplay() const { return _syncsToDisplay; }
    const std::shared_ptr<GLBackend>& backend() const { return _backend; }
    // Writes the last drawn frame as a PNG; false (logged) when there is none or it cannot be written.
    bool WriteScreenshot(const std::string& file) const;

    struct Handles;

private:
    GameWindow();
    void FollowSize();

    std::unique_ptr<Handles> _sdl;
    std::shared_ptr<GLBackend> _backend;
    bool _fingerDown = false;
    bool _syncsToDisplay = false;
};

}  // namespace engine
