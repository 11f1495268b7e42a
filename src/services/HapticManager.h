#pragma once
// The game's haptic feedback: single impacts, repeated impacts 0.1 s apart timed by tween sequences,
// and endless loops started and stopped under the caller's identifier. Every sequence is also tagged
// with this manager as its target, so a loop started without an identifier still ends with the
// manager (or with StopAllImpacts).
#include <cstdint>

#include "platform/Component.h"
#include "platform/tween/TweenCore.h"

enum class HapticTypes : std::int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
};

class HapticManager : public engine::Behaviour {
public:
    // The cached instance while it exists, else the first one found in the loaded scenes.
    static HapticManager* Instance();

    // The master switch of all vibration.
    void SetActive(bool value);

    void LightImpact();
    void MediumImpact();
    void Failure();
    // `loops` impacts 0.1 s apart, the first at once; -1 repeats until stopped. Only Failure,
    // LightImpact and MediumImpact can repeat. `id` may be none.
    void MultipleImpact(HapticTypes hapticType, int loops, const engine::TweenId& id);
    void DoubleLightImpact();
    void TripleMediumImpact();
    void PlayImpactLoop(HapticTypes hapticType, const engine::TweenId& id);
    // Ends what was started under `id`, without completing it.
    void StopImpactLoop(const engine::TweenId& id);
    // Ends every repeated impact and loop this manager started, with an identifier or without.
    void StopAllImpacts();
};
