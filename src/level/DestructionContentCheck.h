#pragma once
// What the content check asks of a scene with a breakable wall: it holds the destruction manager that
// its pieces report to when they break (without one, nobody reacts and no sound plays).
#include <vector>

#include "platform/content/ObjectFile.h"

std::vector<engine::ContentError> CheckDestructionScenes();
