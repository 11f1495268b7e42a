#pragma once
// A screen with nothing of its own, for scenes that want a screen's place in the draw order and on
// the back-button stack.
#include "ui/UIScreen.h"

class GameplayScreen : public UIScreen<GameplayScreen, std::nullptr_t, std::nullptr_t> {};
