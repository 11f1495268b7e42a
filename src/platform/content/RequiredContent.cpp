/*
 * Gathers the names in two sets, which sort them and drop repeats; the getters return copies.
 */
#include "platform/content/RequiredContent.h"

#include <set>

namespace engine {
namespace {

// Filled by static registrations, before main and in any order.
struct Names {
    std::set<std::string> scenes;
    std::set<std::string> prefabs;
};

// The sets are built on the first call, so a registration in another file's static initialiser
// finds them ready.
Names& State() {
    static Names names;
    return names;
}

}  // namespace

bool RequiredContent::AddScene(std::string name) {
    return State().scenes.insert(std::move(name)).second;
}

bool RequiredContent::AddPrefab(std::string name) {
    return State().prefabs.insert(std::move(name)).second;
}

std::vector<std::string> RequiredContent::Scenes() {
    return {State().scenes.begin(), State().scenes.end()};
}

std::vector<std::string> RequiredContent::Prefabs() {
    return {State().prefabs.begin(), State().prefabs.end()};
}

}  // namespace engine
