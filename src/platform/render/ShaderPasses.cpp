#include "platform/render/ShaderPasses.h"

#include <map>

namespace engine {
namespace {

// Filled while the program loads, read afterwards; std::less<> lets a string_view find a string.
std::map<std::string, std::vector<ShaderPasses::Pass>, std::less<>>& Registry() {
    static std::map<std::string, std::vector<ShaderPasses::Pass>, std::less<>> registry;
    return registry;
}

}  // namespace

bool ShaderPasses::Register(std::string shaderName, std::vector<Pass> passes) {
    Registry()[std::move(shaderName)] = std::move(passes);
    return true;
}

const ShaderPasses::Pass* ShaderPasses::Find(std::string_view shaderName, int pass) {
    auto found = Registry().find(shaderName);
    if (found == Registry().end() || pass < 0 || pass >= static_cast<int>(found->second.size()))
        return nullptr;
    const Pass& function = found->second[static_cast<std::size_t>(pass)];
    return function ? &function : nullptr;
}

}  // namespace engine
