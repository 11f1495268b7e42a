/*
 * Pairs a numbered list of reactions with a table of animator trigger names, so that a reaction's
 * value is also the index of its trigger. The two lists are tied by position alone: adding,
 * removing or moving an entry in one calls for the same change in the other.
 */
#pragma once
// Short reactions a character plays over what its body does.
#include <array>
#include <cstdint>
#include <string_view>

// The values run from 0 to 27 without a gap, which is why the table below holds 28 names. A new
// last value of 28 needs a size of 29 and one more string.
enum class BaseCharacterReactionAnimationType : std::int32_t {
    Normal = 0,
    Reaction_Flinch_01 = 1,
    Reaction_Flinch_02 = 2,
    Reaction_Flinch_03 = 3,
    Reaction_Flinch_04 = 4,
    Reaction_React_01 = 5,
    Reaction_React_02 = 6,
    Reaction_React_03 = 7,
    Reaction_React_04 = 8,
    Reaction_React_05 = 9,
    Reaction_Sit_Dodge_01 = 10,
    Reaction_Sit_Dodge_02 = 11,
    Reaction_Sit_Dodge_03 = 12,
    Reaction_Sit_React_01 = 13,
    Reaction_Sit_React_02 = 14,
    Reaction_Sit_React_03 = 15,
    Reaction_Sit_React_04 = 16,
    Girl_Blow_Kiss = 17,
    Girl_Clapping = 18,
    Girl_Dance_01 = 19,
    Girl_Dance_02 = 20,
    Girl_Thinking = 21,
    // The trigger is not always the enumerator's own name: value 22 maps to
    // "Hero_Reaction_Win_01", and Normal maps to "Reaction_Normal".
    Hero_Win_01 = 22,
    Hero_Win_02 = 23,
    Hero_Win_03 = 24,
    Hero_Win_04 = 25,
    Reaction_Angry_Cop = 26,
    Reaction_Sit_Eating = 27,
};

// The animator trigger of each value, by value.
inline constexpr std::array<std::string_view, 28> kBaseCharacterReactionAnimationTypeTriggers = {
    "Reaction_Normal",       "Reaction_Flinch_01",    "Reaction_Flinch_02",    "Reaction_Flinch_03",
    "Reaction_Flinch_04",    "Reaction_React_01",     "Reaction_React_02",     "Reaction_React_03",
    "Reaction_React_04",     "Reaction_React_05",     "Reaction_Sit_Dodge_01", "Reaction_Sit_Dodge_02",
    "Reaction_Sit_Dodge_03", "Reaction_Sit_React_01", "Reaction_Sit_React_02", "Reaction_Sit_React_03",
    "Reaction_Sit_React_04", "Girl_Blow_Kiss",        "Girl_Clapping",         "Girl_Dance_01",
    "Girl_Dance_02",         "Girl_Thinking",         "Hero_Reaction_Win_01",  "Hero_Reaction_Win_02",
    "Hero_Reaction_Win_03",  "Hero_Reaction_Win_04",  "Reaction_Angry_Cop",    "Reaction_Sit_Eating",
};
