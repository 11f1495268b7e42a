/*
 * Feeds made-up SDL mouse, key and quit events through a hidden window's event pump and checks
 * what the engine's input reports. Events wait in SDL's queue until PumpEvents reads them, and
 * touches and keys are checked only after a following Tick, so the order is push, pump, tick,
 * check. Quitting needs no tick, as the pump's own result tells it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Screen.h"
#include "platform/window/GameWindow.h"

using namespace engine;

namespace {

// The event is a union, so the type decides which member is filled; SDL_PushEvent copies it, so
// the local may go out of scope.
void Push(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// The left button is one finger, from the window's top-left points to the screen's bottom-left pixels;
// Escape is the back key; the interface's screen is the window's size.
TEST(MouseAsTouchTest, TheLeftButtonIsOneFingerAndEscapeTheBackKey) {
    Engine engine;
    SceneManager::RegisterBuilder("Main", [](Scene) {});
    SceneManager::LoadScene("Main");
    std::string missing;
    auto window = GameWindow::Open(540, 960, true, missing);
    if (!window) GTEST_SKIP() << missing;
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);

    Push(SDL_MOUSEBUTTONDOWN, 100, 60);
    ASSERT_TRUE(window->PumpEvents());
    engine.Tick(1.0f / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The y axis is flipped against the window's height: 960 - 60 = 900.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 900));

    Push(SDL_MOUSEMOTION, 120, 80);
    Push(SDL_MOUSEBUTTONUP, 120, 80);
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    ASSERT_TRUE(window->PumpEvents());
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(Keyboard::GetKeyDown(KeyCode::Escape));
    // The release, pumped together with the move, is expected as Ended after this second tick.
    engine.Tick(1.0f / 60);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(120, 880));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(window->PumpEvents()) << "closing the window ends the game";
}

}  // namespace
