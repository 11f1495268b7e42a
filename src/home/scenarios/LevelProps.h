#pragma once
// The story props that the scripted scenes switch on and off, each with its registry field.
#include "home/HomeLevelObjects.h"
#include "home/scenarios/LevelProp.h"
#include "platform/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace LevelProps {

inline constexpr LevelProp WaterAccident{"_waterAccident",
                                         [](const HomeLevelObjects& o) { return o.WaterAccident(); }};
inline constexpr LevelProp FireAlert{"_fireAlert", [](const HomeLevelObjects& o) { return o.FireAlert(); }};
inline constexpr LevelProp SocketAlert{"_socketAlert",
                                       [](const HomeLevelObjects& o) { return o.SocketAlert(); }};
inline constexpr LevelProp LivingRoomSocketAlert{
    "_livingRoomSocketAlert", [](const HomeLevelObjects& o) { return o.LivingRoomSocketAlert(); }};
inline constexpr LevelProp OldPlant{"_oldPlant", [](const HomeLevelObjects& o) { return o.OldPlant(); }};
inline constexpr LevelProp BrokenOldPlant{"_brokenOldPlant",
                                          [](const HomeLevelObjects& o) { return o.BrokenOldPlant(); }};
inline constexpr LevelProp FireplaceSmokeFx{"_fireplaceSmokeFx",
                                            [](const HomeLevelObjects& o) { return o.FireplaceSmokeFx(); }};
// The stench is a particle system; the scenes move and switch its object.
inline constexpr LevelProp FxStench{"_fxStench", [](const HomeLevelObjects& o) -> engine::GameObject* {
                                        engine::ParticleSystem* stench = o.FxStench();
                                        return stench ? stench->gameObject() : nullptr;
                                    }};

}  // namespace LevelProps
