#include "platform/render/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct PropertyNames {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyNames& Names() {
    static PropertyNames names;
    return names;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& table = Names();
    std::lock_guard lock(table.mutex);
    auto [found, added] = table.ids.try_emplace(std::string(name), static_cast<int>(table.names.size()));
    if (added) table.names.emplace_back(name);
    return found->second;
}

std::string Shader::PropertyName(int id) {
    auto& table = Names();
    std::lock_guard lock(table.mutex);
    if (id < 0 || id >= static_cast<int>(table.names.size())) return {};
    return table.names[static_cast<std::size_t>(id)];
}

}  // namespace engine
