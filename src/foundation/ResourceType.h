#pragma once
// The kinds of flying-coin effects.
// The numbers are stored in saved progress and settings: never renumber a value.
#include <cstdint>
#include <span>

#include "platform/json/EnumNames.h"

enum class ResourceType : std::int32_t {
    Bucks = 0,
    Gems = 1,
};

inline std::span<const engine::json::EnumName<ResourceType>> EnumNames(ResourceType) {
    using enum ResourceType;
    static constexpr engine::json::EnumName<ResourceType> names[] = {
        {Bucks, "Bucks"},
        {Gems, "Gems"},
    };
    return names;
}
