#pragma once
// The kind of a reward or of a chest slot.
// The numbers are stored in saved progress and settings: never renumber a value.
#include <cstdint>
#include <span>

#include "platform/json/EnumNames.h"

enum class RewardType : std::int32_t {
    None = 0,
    Bucks = 1,
    Clothes = 2,
};

inline std::span<const engine::json::EnumName<RewardType>> EnumNames(RewardType) {
    using enum RewardType;
    static constexpr engine::json::EnumName<RewardType> names[] = {
        {None, "None"},
        {Bucks, "Bucks"},
        {Clothes, "Clothes"},
    };
    return names;
}
