#pragma once
// What an animator tells about the state a layer plays.
#include <string_view>

namespace engine {

int AnimatorStringToHash(std::string_view name);

struct AnimatorStateInfo {
    int nameHash = 0;
    // Plays of the clip so far: grows past 1, looping or not.
    float normalizedTime = 0;
    float length = 0;  // seconds of one play
    bool loop = false;

    bool IsName(std::string_view name) const { return nameHash == AnimatorStringToHash(name); }
};

}  // namespace engine
