/*
 * Keeps the process-wide list of sorting layers in order, with "Default" always among them so that
 * every name has an index.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Default"};
    return layers;
}

}  // namespace

void SortingLayers::Set(std::vector<std::string> names) {
    // A list that already names "Default" keeps its place there; otherwise it goes first.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() {
    return Layers();
}

int SortingLayers::Index(const std::string& name) {
    auto& layers = Layers();
    auto found = std::find(layers.begin(), layers.end(), name);
    // An unknown name sorts as "Default": with Back, Default, Front, the name Sky gives 1.
    if (found == layers.end()) found = std::find(layers.begin(), layers.end(), "Default");
    return static_cast<int>(found - layers.begin());
}

}  // namespace engine
