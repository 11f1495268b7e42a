/*
 * Keeps one process-wide table of layer names and tags and answers lookups in both directions.
 * Each method that reads or changes the table takes its mutex; GetMask goes through NameToLayer
 * and so locks once per name.
 */
#include "platform/LayerMask.h"

#include <array>
#include <mutex>
#include <set>

#include "platform/Log.h"

namespace engine {
namespace {

struct Names {
    std::array<std::string, LayerMask::kLayerCount> layers{"Default", "TransparentFX", "Ignore Raycast",
                                                           "",        "Water",         "UI"};
    // The transparent comparator lets TagExists search with a string_view without building a
    // string.
    std::set<std::string, std::less<>> tags{"Untagged",   "Respawn", "Finish",        "EditorOnly",
                                            "MainCamera", "Player",  "GameController"};
    std::mutex mutex;
};

Names& State() {
    static Names names;
    return names;
}

constexpr int kBuiltInLayers = 8;

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    for (int i = 0; i < kLayerCount; ++i) {
        // An empty name must not match, or it would return 3, the first unnamed layer.
        if (!name.empty() && state.layers[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.layers[static_cast<std::size_t>(layer)];
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        // Unknown names add nothing. "Default" (0) and "Water" (4) give 1 | 16 = 17.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    // Layers 0 to 7 are refused, including those among them without a name.
    if (layer < kBuiltInLayers || layer >= kLayerCount) {
        Log::Error("LayerMask: layer " + std::to_string(layer) + " cannot be named by the game.");
        return false;
    }
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.layers[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

bool LayerMask::TagExists(std::string_view tag) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.tags.count(tag) != 0;
}

void LayerMask::AddTag(std::string tag) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.tags.insert(std::move(tag));
}

}  // namespace engine
