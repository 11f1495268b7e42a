#pragma once
// Whose spot an AI location target is.
#include <cstdint>

enum class AILocationTargetType : std::int32_t {
    Girl = 0,
    Cat = 1,
};
