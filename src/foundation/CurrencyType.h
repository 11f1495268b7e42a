#pragma once
// What a price is paid in; Ads is one watched rewarded advertisement. None is 100, not 4.
// The numbers are stored in saved progress and settings: never renumber a value.
#include <cstdint>
#include <span>

#include "platform/json/EnumNames.h"

enum class CurrencyType : std::int32_t {
    Bucks = 0,
    Gems = 1,
    Ads = 2,
    Free = 3,
    None = 100,
};

inline std::span<const engine::json::EnumName<CurrencyType>> EnumNames(CurrencyType) {
    using enum CurrencyType;
    static constexpr engine::json::EnumName<CurrencyType> names[] = {
        {Bucks, "Bucks"}, {Gems, "Gems"}, {Ads, "Ads"}, {Free, "Free"}, {None, "None"},
    };
    return names;
}
