#pragma once
// What the content check asks of the scenes as a whole for carrying: a scene that places carryable
// objects also places the take registry that their take feedbacks join when they are made. (What one
// carryable object needs on its own object is its type's placement check.)
#include <vector>

#include "platform/content/ObjectFile.h"

std::vector<engine::ContentError> CheckCarryingScenes();
