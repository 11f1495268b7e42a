#pragma once
// What the content check asks of the animator controllers: every controller file reads, the
// characters' controllers define every trigger and blend float the characters fire, and the cat's
// defines the states its idles and walk play.
#include <vector>

#include "platform/content/ObjectFile.h"

std::vector<engine::ContentError> CheckCharacterAnimators();
