#pragma once
// The kind of a look item for the hero.
// The numbers are stored in saved progress and settings: never renumber a value.
#include <cstdint>
#include <span>

#include "platform/json/EnumNames.h"

enum class LookType : std::int32_t {
    None = 0,
    Suits = 1,
    Hats = 2,
};

inline std::span<const engine::json::EnumName<LookType>> EnumNames(LookType) {
    using enum LookType;
    static constexpr engine::json::EnumName<LookType> names[] = {
        {None, "None"},
        {Suits, "Suits"},
        {Hats, "Hats"},
    };
    return names;
}
