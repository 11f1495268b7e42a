#pragma once
// The kind of one story step: dialog lines, a scripted scene or a purchase.
// The numbers are stored in saved progress and settings: never renumber a value.
#include <cstdint>
#include <span>

#include "platform/json/EnumNames.h"

enum class MetaStoryStepType : std::int32_t {
    None = 0,
    Dialog = 1,
    Action = 2,
    Shop = 3,
};

inline std::span<const engine::json::EnumName<MetaStoryStepType>> EnumNames(MetaStoryStepType) {
    using enum MetaStoryStepType;
    static constexpr engine::json::EnumName<MetaStoryStepType> names[] = {
        {None, "None"},
        {Dialog, "Dialog"},
        {Action, "Action"},
        {Shop, "Shop"},
    };
    return names;
}
