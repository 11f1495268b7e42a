#pragma once
// What the content check asks of the cheat panel's scene "CheatPanel": one panel, drawn above every
// other canvas (sorting order 2000), and palettes of two named textures each over at least one
// material. The names of its controls are checked with the screens'.
#include <vector>

#include "platform/content/ObjectFile.h"

std::vector<engine::ContentError> CheckCheatPanelScene();
