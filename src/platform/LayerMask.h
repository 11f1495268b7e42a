#pragma once
// Layer names (32 layers, as the engine numbers them) and the tags that objects may carry. The
// built-in names are always there; the game's own come from its content (see ContentLibrary).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty when the layer has no name.
    static std::string LayerToName(int layer);
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Names a free layer; false (logged) for a built-in layer or an index out of range.
    static bool SetLayerName(int layer, std::string name);

    static bool TagExists(std::string_view tag);
    static void AddTag(std::string tag);
};

}  // namespace engine
