#pragma once
// The kind or colour of a carryable object, a trigger zone or a character: what zones and goals
// count, and what the HUD keys its progress icons by. 5 to 29 are not used.
// The numbers are stored in settings and scene files: never renumber a value.
#include <cstdint>
#include <span>
#include <string>

#include "platform/json/EnumNames.h"

enum class ObjectColor : std::int32_t {
    None = 0,
    Green = 1,
    Purple = 2,
    Yellow = 3,
    Hole = 4,
    Tomato = 30,
    Orange = 31,
    Salad = 32,
    Steak = 33,
    Fish = 34,
    Champignon = 35,
    Bread = 36,
    Milk = 37,
    Knuckle = 38,
    Cheese = 39,
    FrozenFish = 40,
    Bottle = 41,
    Garbage = 42,
    Dish = 43,
};

inline std::span<const engine::json::EnumName<ObjectColor>> EnumNames(ObjectColor) {
    using enum ObjectColor;
    static constexpr engine::json::EnumName<ObjectColor> names[] = {
        {None, "None"},
        {Green, "Green"},
        {Purple, "Purple"},
        {Yellow, "Yellow"},
        {Hole, "Hole"},
        {Tomato, "Tomato"},
        {Orange, "Orange"},
        {Salad, "Salad"},
        {Steak, "Steak"},
        {Fish, "Fish"},
        {Champignon, "Champignon"},
        {Bread, "Bread"},
        {Milk, "Milk"},
        {Knuckle, "Knuckle"},
        {Cheese, "Cheese"},
        {FrozenFish, "FrozenFish"},
        {Bottle, "Bottle"},
        {Garbage, "Garbage"},
        {Dish, "Dish"},
    };
    return names;
}

// The written name of a colour, or its number for one without a name (for messages).
inline std::string ObjectColorName(ObjectColor color) {
    if (auto name = engine::json::EnumToName(color)) return std::string(*name);
    return std::to_string(static_cast<std::int32_t>(color));
}
