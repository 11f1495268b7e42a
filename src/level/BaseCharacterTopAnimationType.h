#pragma once
// What a character's arms play while it carries something.
#include <array>
#include <cstdint>
#include <string_view>

enum class BaseCharacterTopAnimationType : std::int32_t {
    Normal = 0,
    Cleaning = 1,
    Carry = 2,
    Holding_OneHand = 3,
    Clipboard_1 = 4,
    Mobile_Clipboard = 5,
    Mobile_Clipboard_Main = 6,
    Hands_Up = 7,
};

// The animator trigger of each value, by value.
inline constexpr std::array<std::string_view, 8> kBaseCharacterTopAnimationTypeTriggers = {
    "Action_Top_Normal",
    "Action_Top_Cleaning",
    "Action_Top_Carry",
    "Action_Top_Holding_OneHand",
    "Action_Top_Clipboard_1",
    "Action_Top_Mobile_Clipboard",
    "Action_Top_Mobile_Clipboard_Main",
    "Action_Top_Hands_Up",
};
