#pragma once
// What the content check asks of every level scene that the settings list: a root object marked with
// Level, exactly one goal, the hero, the gameplay camera, the take registry and a static floor tagged
// "Floor". A day without any of them cannot be played, or not won; one with two goals would finish
// at whichever reaches its end first.
#include <string>
#include <vector>

#include "platform/content/ObjectFile.h"

// `levels` are the scene names of the settings' level list; one that is not authored is an error too.
std::vector<engine::ContentError> CheckLevelScenes(const std::vector<std::string>& levels);
