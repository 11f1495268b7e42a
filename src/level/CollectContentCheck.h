#pragma once
// What the content check asks of a scene whose goal counts per colour: every trigger zone of the scene
// wants a colour that the goal has a pair for. A zone without one would count toward nothing, and the
// goal ignores it. (A colour with two pairs is the goal's own placement check.)
#include <vector>

#include "platform/content/ObjectFile.h"

std::vector<engine::ContentError> CheckCollectScenes();
