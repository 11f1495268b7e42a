#pragma once
// Where an item the player got came from, as the SDK's "item" event reports it.
#include <cstdint>

namespace engine {

enum class ZeloKitItemSource : std::int32_t {
    Free = 0,
    Ads = 1,
    SoftCurrency = 2,
    HardCurrency = 3,
};

}  // namespace engine
