/*
 * The screen's values and its event live in one service of the current engine, which the static
 * functions look up at each call. Both setters bring their input into range, store it and then
 * raise the event, even if the values are the same as before.
 */
#include "platform/ui/Screen.h"

#include <algorithm>

#include "platform/Engine.h"

namespace engine {
namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    Rect safeArea{0, 0, static_cast<float>(Screen::kDefaultWidth),
                  static_cast<float>(Screen::kDefaultHeight)};
    Event<> changed;
};

ScreenState& State() {
    return Engine::Current().Service<ScreenState>();
}

}  // namespace

int Screen::width() {
    return State().width;
}

int Screen::height() {
    return State().height;
}

Rect Screen::safeArea() {
    return State().safeArea;
}

void Screen::SetResolution(int width, int height) {
    auto& state = State();
    state.width = std::max(1, width);
    state.height = std::max(1, height);
    // This discards an earlier safe area, so set the resolution first and the safe area after it.
    state.safeArea = Rect(0, 0, static_cast<float>(state.width), static_cast<float>(state.height));
    state.changed.Raise();
}

void Screen::SetSafeArea(Rect area) {
    auto& state = State();
    float xMin = std::clamp(area.xMin(), 0.0f, static_cast<float>(state.width));
    float yMin = std::clamp(area.yMin(), 0.0f, static_cast<float>(state.height));
    // Starting from xMin keeps the width from going negative: on a screen 1080 wide, an area from
    // 1200 to 1300 becomes an empty one at 1080.
    float xMax = std::clamp(area.xMax(), xMin, static_cast<float>(state.width));
    float yMax = std::clamp(area.yMax(), yMin, static_cast<float>(state.height));
    state.safeArea = Rect(xMin, yMin, xMax - xMin, yMax - yMin);
    state.changed.Raise();
}

Event<>& Screen::Changed() {
    return State().changed;
}

}  // namespace engine
