/*
 * Gives each tween enum a table that pairs its values with their spellings, for code that turns
 * scene text into enum values. The argument's value is ignored: its type alone picks the overload.
 * Both overloads sit in the enums' own namespace, so an unqualified call with an Ease or a
 * PathType finds the right one.
 */
#pragma once
// Names of the eases and path kinds, so that scene files can spell them ("InOutSine", "CatmullRom");
// numbers are read too.
#include <span>

#include "platform/json/EnumNames.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenPath.h"

namespace engine {

inline std::span<const json::EnumName<Ease>> EnumNames(Ease) {
    using enum Ease;
    // Static storage keeps the table alive after the return; the span only points into it and owns
    // nothing.
    static constexpr json::EnumName<Ease> names[] = {
        {Linear, "Linear"},           {InSine, "InSine"},
        {OutSine, "OutSine"},         {InOutSine, "InOutSine"},
        {InQuad, "InQuad"},           {OutQuad, "OutQuad"},
        {InOutQuad, "InOutQuad"},     {InCubic, "InCubic"},
        {OutCubic, "OutCubic"},       {InOutCubic, "InOutCubic"},
        {InQuart, "InQuart"},         {OutQuart, "OutQuart"},
        {InOutQuart, "InOutQuart"},   {InQuint, "InQuint"},
        {OutQuint, "OutQuint"},       {InOutQuint, "InOutQuint"},
        {InExpo, "InExpo"},           {OutExpo, "OutExpo"},
        {InOutExpo, "InOutExpo"},     {InCirc, "InCirc"},
        {OutCirc, "OutCirc"},         {InOutCirc, "InOutCirc"},
        {InBack, "InBack"},           {OutBack, "OutBack"},
        {InOutBack, "InOutBack"},     {InElastic, "InElastic"},
        {OutElastic, "OutElastic"},   {InOutElastic, "InOutElastic"},
        {InBounce, "InBounce"},       {OutBounce, "OutBounce"},
        {InOutBounce, "InOutBounce"},
    };
    return names;
}

// A path kind added to the enum needs a row here too, or the table has no spelling for it.
inline std::span<const json::EnumName<PathType>> EnumNames(PathType) {
    static constexpr json::EnumName<PathType> names[] = {
        {PathType::Linear, "Linear"},
        {PathType::CatmullRom, "CatmullRom"},
    };
    return names;
}

}  // namespace engine
