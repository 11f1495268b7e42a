/*
 * Maps a purchase story to its house part set through a table, and a room to its unlocking story
 * through a switch; both answer None when nothing matches.
 */
#include "foundation/MetaStoryTypeConverter.h"

#include <array>
#include <cstdint>

HousePartSetType MetaStoryTypeConverter::HouseTypeByMetaType(MetaStoryType type) {
    using enum HousePartSetType;
    // Indexed by the story value minus Bedroom_Bed (300).
    static constexpr std::array<HousePartSetType, 14> kSoldSets = {
        Bedroom_Bed,          Bathroom_Toilet,         Bathroom_Bath,  LivingRoom_Cat_Home, LivingRoom_TV,
        LivingRoom_Fireplace, LivingRoom_Home_Flowers, Kitchen_Fridge, Kitchen_Flowers,     Kitchen_Table,
        Kitchen_Row,          Kitchen_Festive_Dinner,  Street_Car,     General_Cat};
    auto value = static_cast<std::int32_t>(type);
    constexpr auto first = static_cast<std::int32_t>(MetaStoryType::Bedroom_Bed);
    constexpr auto last = static_cast<std::int32_t>(MetaStoryType::General_Cat);
    // Without this check, a value below 300 would wrap to a huge index in the cast to std::size_t.
    if (value < first || value > last) return None;
    // Story 302 gives index 2, Bathroom_Bath. The table therefore has to keep the order of the
    // story numbers.
    return kSoldSets[static_cast<std::size_t>(value - first)];
}

MetaStoryType MetaStoryTypeConverter::UnlockStoryByRoomType(RoomType room) {
    switch (room) {
        case RoomType::Bedroom:
            return MetaStoryType::Unlock_Bedroom;
        case RoomType::Kitchen:
            return MetaStoryType::Unlock_Kitchen;
        case RoomType::Bathroom:
            return MetaStoryType::Unlock_Bathroom;
        default:
            return MetaStoryType::None;
    }
}
