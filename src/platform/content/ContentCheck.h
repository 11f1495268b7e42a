#pragma once
// Checks the mounted content as a whole: every scene and prefab parses, every component type and
// field is known, every reference resolves and every required one is set, every placed component keeps
// its type's placement rules (CheckPlacement, see ComponentRegistry), tags and layers exist, and
// every scene and prefab the game opens by name (RequiredContent, and `requiredScenes`) exists. Nothing is
// woken up; what is built for the check is destroyed at the end of the frame.
#include <string>
#include <vector>

#include "platform/content/ObjectFile.h"

namespace engine {

class ContentCheck {
public:
    static std::vector<ContentError> Run(const std::vector<std::string>& requiredScenes = {});
};

}  // namespace engine
