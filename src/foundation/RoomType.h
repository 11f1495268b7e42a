#pragma once
// The rooms of the house.
// The numbers are stored in saved progress and settings: never renumber a value.
#include <cstdint>
#include <span>

#include "platform/json/EnumNames.h"

enum class RoomType : std::int32_t {
    None = 0,
    Bathroom = 1,
    Bedroom = 2,
    Kitchen = 3,
    LivingRoom = 4,
    Street = 5,
    General = 6,
};

inline std::span<const engine::json::EnumName<RoomType>> EnumNames(RoomType) {
    using enum RoomType;
    static constexpr engine::json::EnumName<RoomType> names[] = {
        {None, "None"},       {Bathroom, "Bathroom"},     {Bedroom, "Bedroom"},
        {Kitchen, "Kitchen"}, {LivingRoom, "LivingRoom"}, {Street, "Street"},
        {General, "General"},
    };
    return names;
}
