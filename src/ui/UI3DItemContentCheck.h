#pragma once
// What the content check asks of the looks: every hat and suit of the settings, and the default look,
// has its 3D item template "3dItems/<id>", which the look shop and the chest reward show.
#include <vector>

#include "foundation/GameSettings.h"
#include "platform/content/ObjectFile.h"

std::vector<engine::ContentError> CheckUI3DItems(const GameSettings& settings);
