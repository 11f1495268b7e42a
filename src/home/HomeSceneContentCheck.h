#pragma once
// What the content check asks of the home scene: one home handler, one registry of its objects and
// one scenario runner; every house part names a paid product of the settings, every variant of the settings
// stands in the house exactly once, every room of the settings but General has its one scene room and every
// scene room a room setting, and the scenario runner sits at the origin, unrotated, at unit scale (the story
// reads a scenario's marks off its template as world placements while the runner places the instance by them
// locally).
#include <vector>

#include "foundation/GameSettings.h"
#include "platform/content/ObjectFile.h"

std::vector<engine::ContentError> CheckHomeScene(const GameSettings& settings);
