/*
 * Maps haptic requests to vibration types and plays them through VibrationManager, which also
 * holds the on/off switch. Single impacts go there directly; repeated ones run as a looping tween
 * sequence built in MultipleImpact. That sequence carries this manager as its target and, if
 * given, the caller's identifier, and the stop methods find it by one or the other.
 */
#include "services/HapticManager.h"

#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/tween/Tween.h"
#include "services/VibrationManager.h"

HOUSEDAYS_COMPONENT(HapticManager);

namespace {

constexpr float kImpactInterval = 0.1f;

engine::Ref<HapticManager> instance;

const char* NameOf(HapticTypes type) {
    switch (type) {
        case HapticTypes::Selection:
            return "Selection";
        case HapticTypes::Success:
            return "Success";
        case HapticTypes::Warning:
            return "Warning";
        case HapticTypes::Failure:
            return "Failure";
        case HapticTypes::LightImpact:
            return "LightImpact";
        case HapticTypes::MediumImpact:
            return "MediumImpact";
        case HapticTypes::HeavyImpact:
            return "HeavyImpact";
        case HapticTypes::RigidImpact:
            return "RigidImpact";
        case HapticTypes::SoftImpact:
            return "SoftImpact";
        case HapticTypes::None:
            return "None";
    }
    // Reached only by a number outside the enumeration, since every named value returns above.
    return "an unknown haptic type";
}

}  // namespace

HapticManager* HapticManager::Instance() {
    return engine::CachedInstance(instance);
}

void HapticManager::SetActive(bool value) {
    // No copy is kept here, so the setting does not depend on this component.
    VibrationManager::SetIsEnabled(value);
}

void HapticManager::LightImpact() {
    VibrationManager::PlayVibration(VibrationType::ImpactLight);
}

void HapticManager::MediumImpact() {
    VibrationManager::PlayVibration(VibrationType::ImpactMedium);
}

void HapticManager::Failure() {
    VibrationManager::PlayVibration(VibrationType::Failed);
}

// The type is checked before a sequence is created, so an unsupported one logs a warning and
// leaves nothing running, even when an endless loop was asked for.
void HapticManager::MultipleImpact(HapticTypes hapticType, int loops, const engine::TweenId& id) {
    VibrationType mapped;
    switch (hapticType) {
        case HapticTypes::Failure:
            mapped = VibrationType::Failed;
            break;
        case HapticTypes::LightImpact:
            mapped = VibrationType::ImpactLight;
            break;
        case HapticTypes::MediumImpact:
            mapped = VibrationType::ImpactMedium;
            break;
        default:
            engine::Log::Warning(std::string(NameOf(hapticType)) + " is not supported.");
            return;
    }
    // While the switch is off the sequence still runs; each impact then does nothing.
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // One loop is an impact followed by the pause. Three loops play at 0, 0.1 and 0.2 s and the
    // sequence ends at 0.3 s; with the pause first, the first impact would come late. The type is
    // captured by value because the callback runs after this method has returned.
    sequence.AppendCallback([mapped] { VibrationManager::PlayVibration(mapped); })
        .AppendInterval(kImpactInterval);
    // StopAllImpacts depends on this target; without it, a loop that has no identifier could not
    // be stopped.
    sequence.SetLoops(loops).SetTarget(this);
    if (id.IsSet()) sequence.SetId(id);
}

void HapticManager::DoubleLightImpact() {
    // The empty identifier leaves the sequence reachable through its target only.
    MultipleImpact(HapticTypes::LightImpact, 2, {});
}

void HapticManager::TripleMediumImpact() {
    MultipleImpact(HapticTypes::MediumImpact, 3, {});
}

void HapticManager::PlayImpactLoop(HapticTypes hapticType, const engine::TweenId& id) {
    MultipleImpact(hapticType, -1, id);
}

void HapticManager::StopImpactLoop(const engine::TweenId& id) {
    // Goes by the identifier alone, so callers that need to stop their loops separately must use
    // different ones.
    engine::Tweens::Kill(id);
}

void HapticManager::StopAllImpacts() {
    // Matches the target set in MultipleImpact; impacts played singly have no sequence to end.
    engine::Tweens::Kill(this);
}
