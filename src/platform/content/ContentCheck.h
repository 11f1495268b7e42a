#pragma once
// Checks the mounted content as a whole: every scene and prefab parses, every component type and
// field is known, every reference resolves, tags and layers exist, and every scene the game names
// can be loaded. Nothing is woken up; what is built for the check is destroyed at the end of the frame.
#include <string>
#include <vector>

#include "platform/content/ObjectFile.h"

namespace engine {

class ContentCheck {
public:
    static std::vector<ContentError> Run(const std::vector<std::string>& requiredScenes = {});
};

}  // namespace engine
