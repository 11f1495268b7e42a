#pragma once
// The characters: speakers of dialog lines and keys of the characters at home.
// The numbers are stored in saved progress and settings: never renumber a value.
#include <cstdint>
#include <span>

#include "platform/json/EnumNames.h"

enum class CharacterType : std::int32_t {
    Hero = 0,
    Friend = 1,
    Girl = 2,
};

inline std::span<const engine::json::EnumName<CharacterType>> EnumNames(CharacterType) {
    using enum CharacterType;
    static constexpr engine::json::EnumName<CharacterType> names[] = {
        {Hero, "Hero"},
        {Friend, "Friend"},
        {Girl, "Girl"},
    };
    return names;
}
