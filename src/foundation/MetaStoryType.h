/*
 * Numbers the stories and pairs each number with its name for the JSON code. The numbers carry
 * meaning beyond identity: MetaStoryData::IsNonConsumable tests a numeric range, so where a value
 * is placed decides how its story is treated. A new story needs an entry in both the enum and the
 * name table.
 */
#pragma once
// The told stories of home mode. The purchase stories are exactly 300 to 313.
// The numbers are stored in saved progress and settings: never renumber a value.
#include <cstdint>
#include <span>

#include "platform/json/EnumNames.h"

enum class MetaStoryType : std::int32_t {
    None = 0,
    HouseDreamAndPurchase = 1,
    Friend = 2,
    Bathroom_Accident = 3,
    Fire_Alert = 4,
    PowerSocket_Alert = 5,
    Home_Light_Repairing = 6,
    Fireplace_Accident = 7,
    // Lower end of the range that IsNonConsumable tests; 7 falls below it and 300 is inside.
    Bedroom_Bed = 300,
    Bathroom_Toilet = 301,
    Bathroom_Bath = 302,
    LivingRoom_Cat_Home = 303,
    LivingRoom_TV = 304,
    LivingRoom_Fireplace = 305,
    LivingRoom_Home_Flowers = 306,
    Kitchen_Fridge = 307,
    Kitchen_Flowers = 308,
    Kitchen_Table = 309,
    Kitchen_Row = 310,
    Kitchen_Festive_Dinner = 311,
    Street_Car = 312,
    // Upper end of that range, itself included. A purchase story numbered past it would not count
    // as one unless the test moved too.
    General_Cat = 313,
    // The unlock stories start right after the range, so 314 is not a purchase story.
    Unlock_Bedroom = 314,
    Unlock_Kitchen = 315,
    Unlock_Bathroom = 316,
};

// The parameter has no name because its value is unused: its type alone picks this overload among
// those of the other enums.
inline std::span<const engine::json::EnumName<MetaStoryType>> EnumNames(MetaStoryType) {
    using enum MetaStoryType;
    // Static, because the returned span only points at the array and would dangle if it were a
    // local.
    static constexpr engine::json::EnumName<MetaStoryType> names[] = {
        {None, "None"},
        {HouseDreamAndPurchase, "HouseDreamAndPurchase"},
        {Friend, "Friend"},
        {Bathroom_Accident, "Bathroom_Accident"},
        {Fire_Alert, "Fire_Alert"},
        {PowerSocket_Alert, "PowerSocket_Alert"},
        {Home_Light_Repairing, "Home_Light_Repairing"},
        {Fireplace_Accident, "Fireplace_Accident"},
        {Bedroom_Bed, "Bedroom_Bed"},
        {Bathroom_Toilet, "Bathroom_Toilet"},
        {Bathroom_Bath, "Bathroom_Bath"},
        {LivingRoom_Cat_Home, "LivingRoom_Cat_Home"},
        {LivingRoom_TV, "LivingRoom_TV"},
        {LivingRoom_Fireplace, "LivingRoom_Fireplace"},
        {LivingRoom_Home_Flowers, "LivingRoom_Home_Flowers"},
        {Kitchen_Fridge, "Kitchen_Fridge"},
        {Kitchen_Flowers, "Kitchen_Flowers"},
        {Kitchen_Table, "Kitchen_Table"},
        {Kitchen_Row, "Kitchen_Row"},
        {Kitchen_Festive_Dinner, "Kitchen_Festive_Dinner"},
        {Street_Car, "Street_Car"},
        {General_Cat, "General_Cat"},
        {Unlock_Bedroom, "Unlock_Bedroom"},
        {Unlock_Kitchen, "Unlock_Kitchen"},
        {Unlock_Bathroom, "Unlock_Bathroom"},
    };
    return names;
}
