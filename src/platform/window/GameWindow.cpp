/*
 * Opens an SDL window with an OpenGL 3.3 core context and links it to the engine. Open builds
 * everything in order: video driver, window, context, back end, then the first size. After that
 * PumpEvents turns SDL events into touches, mouse moves and keys, and Present shows what the back
 * end has drawn. FollowSize keeps Screen at the size of the drawable in pixels, which can differ
 * from the window's size in points, and pauses the back end while there is nothing to draw on.
 */
#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <optional>

#include "platform/Log.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

// The keys the game listens to; others are not passed on.
std::optional<KeyCode> KeyOf(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_m:
            return KeyCode::M;
        case SDLK_0:
            return KeyCode::Alpha0;
        default:
            return std::nullopt;
    }
}

}  // namespace

// Both stay null until Open fills them, so the destructor can also clean up a window that was only
// partly opened.
struct GameWindow::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

GameWindow::GameWindow() : _sdl(std::make_unique<Handles>()) {}

GameWindow::~GameWindow() {
    // The engine may still hold the back end: its OpenGL objects go now, while the context lives.
    if (_backend) _backend->Release();
    // The context goes before the window it was created for.
    if (_sdl->context) SDL_GL_DeleteContext(_sdl->context);
    if (_sdl->window) SDL_DestroyWindow(_sdl->window);
    // Balances the SDL_InitSubSystem in Open, which is why a GameWindow is constructed only after
    // that call has succeeded.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<GameWindow> GameWindow::Open(int width, int height, bool offscreen, std::string& error) {
    bool display = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    // Without a display variable, an offscreen run picks SDL's offscreen driver and a windowed one
    // fails early. If SDL_VIDEODRIVER is set, that choice is left to SDL.
    if (!display && !SDL_getenv("SDL_VIDEODRIVER")) {
        if (!offscreen) {
            error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
            return nullptr;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // SDL may end up on the offscreen driver by itself. Unless the caller or the environment asked
    // for it, a window nobody can see counts as no display. No GameWindow exists yet, so the
    // subsystem is shut down by hand.
    if (std::string(SDL_GetCurrentVideoDriver()) == "offscreen" && !offscreen &&
        !(asked && std::string(asked) == "offscreen")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display";
        return nullptr;
    }
    // From here on an early return destroys this object, and its destructor undoes whatever was
    // set up so far.
    std::unique_ptr<GameWindow> window(new GameWindow());
    // The attributes must be set before the window is created, since SDL uses them to choose its
    // pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window->_sdl->window =
        SDL_CreateWindow("House Days", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->_sdl->window) {
        error = std::string("no window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // SDL also makes the new context current, which glGetString and GLBackend::Create below rely
    // on.
    window->_sdl->context = SDL_GL_CreateContext(window->_sdl->window);
    if (!window->_sdl->context) {
        error = std::string("OpenGL 3.3 is not available (") + SDL_GetError() + ")";
        return nullptr;
    }
    Log::Info(std::string("Window: ") + SDL_GetCurrentVideoDriver() + " video, OpenGL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    // Frames follow the display's refresh where it has one.
    window->_syncsToDisplay = SDL_GL_SetSwapInterval(1) == 0;
    window->_backend = GLBackend::Create(error);
    if (!window->_backend) return nullptr;
    // Comes after the back end is stored, because FollowSize pauses or resumes it.
    window->FollowSize();
    return window;
}

// Matches pause state and Screen to the current drawable. A minimised or empty window only pauses,
// leaving Screen at its last size, so coming back at the same size just resumes drawing without
// setting the resolution again.
void GameWindow::FollowSize() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_sdl->window, &width, &height);
    bool drawable = width > 0 && height > 0 && !(SDL_GetWindowFlags(_sdl->window) & SDL_WINDOW_MINIMIZED);
    _backend->SetPaused(!drawable);
    if (!drawable || (width == Screen::width() && height == Screen::height())) return;
    Screen::SetResolution(width, height);
    Screen::SetSafeArea(Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

bool GameWindow::PumpEvents() {
    bool open = true;
    int windowWidth = 1, windowHeight = 1, drawWidth = 1, drawHeight = 1;
    SDL_GetWindowSize(_sdl->window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(_sdl->window, &drawWidth, &drawHeight);
    // Window points to screen pixels, counted from the bottom left.
    auto toScreen = [&](int x, int y) {
        // On a dense display a window of 800 by 600 points may have 1600 by 1200 pixels. The scale
        // is then 2, and a click at (100, 50) becomes (200, 1200 - 100) = (200, 1100). The lower
        // bound of 1 avoids dividing by zero.
        float sx = static_cast<float>(drawWidth) / static_cast<float>(std::max(windowWidth, 1));
        float sy = static_cast<float>(drawHeight) / static_cast<float>(std::max(windowHeight, 1));
        return Vector2(static_cast<float>(x) * sx,
                       static_cast<float>(drawHeight) - static_cast<float>(y) * sy);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop goes on, so events queued behind the quit are still delivered before
                // the caller learns of it.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                // Focus, moves and the pointer coming and going change nothing of the layout.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_SHOWN)
                    FollowSize();
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The left button acts as finger 0. _fingerDown outlives the call, so a drag can
                // span many frames, and a second press before the release starts no new touch.
                if (event.button.button == SDL_BUTTON_LEFT && !_fingerDown) {
                    _fingerDown = true;
                    Input::InjectTouchDown(0, toScreen(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                // A drag reports both a touch move and a mouse move; without the button held only
                // the mouse move is sent.
                if (_fingerDown) Input::InjectTouchMove(0, toScreen(event.motion.x, event.motion.y));
                Input::InjectMouseMove(toScreen(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT && _fingerDown) {
                    _fingerDown = false;
                    // InjectTouchUp takes no position, so the touch is first moved to where the
                    // button was let go.
                    Input::InjectTouchMove(0, toScreen(event.button.x, event.button.y));
                    Input::InjectTouchUp(0);
                }
                break;
            case SDL_KEYDOWN:
                // Repeats from a held key are dropped, so one press gives one key down.
                if (auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat)
                    Keyboard::InjectKeyDown(*key);
                break;
            case SDL_KEYUP:
                if (auto key = KeyOf(event.key.keysym.sym)) Keyboard::InjectKeyUp(*key);
                break;
            default:
                break;
        }
    }
    return open;
}

void GameWindow::Present() {
    // Swaps the back buffer to the screen, so it belongs after the frame's drawing. With a swap
    // interval of 1 it can wait for the display's refresh.
    SDL_GL_SwapWindow(_sdl->window);
}

bool GameWindow::WriteScreenshot(const std::string& file) const {
    // Pixels exist only once a frame was drawn with capture switched on, so that has to happen
    // before this call.
    if (_backend->CapturedPixels().empty()) {
        Log::Error("Screenshot: no frame was drawn to write to " + file);
        return false;
    }
    // Four channels per pixel and width * 4 bytes per row: the captured rows are packed and
    // already run from the top, as PNG wants them.
    if (!stbi_write_png(file.c_str(), _backend->CapturedWidth(), _backend->CapturedHeight(), 4,
                        _backend->CapturedPixels().data(), _backend->CapturedWidth() * 4)) {
        Log::Error("Screenshot: " + file + " cannot be written");
        return false;
    }
    Log::Info("Screenshot written to " + file);
    return true;
}

}  // namespace engine
