#pragma once
// housedays --check-content: the settings asset read and validated as the game would, and every scene
// and prefab of the content folder and every one the game opens by name built, with each problem
// naming its file, object and field.
#include <string>
#include <vector>

#include "platform/content/ObjectFile.h"

// Problems with the mounted content; warnings for what the game handles (a level scene not authored yet).
struct GameContentReport {
    std::vector<engine::ContentError> errors;
    std::vector<std::string> warnings;
};

GameContentReport CheckGameContent();
