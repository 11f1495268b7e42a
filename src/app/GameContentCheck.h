#pragma once
// housedays --check-content: the settings asset read and validated as the game would, and every scene
// and prefab of the content folder and every one the game opens by name built, with each problem
// naming its file, object and field.
#include <vector>

#include "platform/content/ObjectFile.h"

// Problems with the mounted content.
struct GameContentReport {
    std::vector<engine::ContentError> errors;
};

GameContentReport CheckGameContent();
