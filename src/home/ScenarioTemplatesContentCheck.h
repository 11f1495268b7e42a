#pragma once
// What the content check asks of the story's scripted scenes: every action and pre-story step of the
// settings names a template (content/prefabs/Scenarios/<id>.json) whose root is a registered scene
// class; every mark that class reads is set in its template; every home registry object it acts on is
// set in the home scene; and no story has two shop steps in a row (the home screen forgets a waiting
// shop's answer when one closes, so the second would never be answered).
#include <vector>

#include "foundation/GameSettings.h"
#include "platform/content/ObjectFile.h"

std::vector<engine::ContentError> CheckScenarioTemplates(const GameSettings& settings);
