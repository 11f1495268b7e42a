#pragma once
// Shader property names as process-wide integer identifiers, so hot code can keep an int
// (the interface shadow's "_Fade", ...) instead of a string.
#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    // The same name always gives the same identifier; different names give different ones.
    static int PropertyToID(std::string_view name);
    // The name behind an identifier; empty for one that PropertyToID never gave.
    static std::string PropertyName(int id);
};

}  // namespace engine
