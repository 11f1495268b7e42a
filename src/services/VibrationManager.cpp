/*
 * Looks up a fixed preset for each kind of vibration and passes its duration, amplitude and
 * low-amplitude flag to the vibration bridge. The table and the on/off switch are shared by the
 * whole program, since all methods are static. Playing passes the switch first and then the table;
 * reading a preset uses the table alone.
 */
#include "services/VibrationManager.h"

#include <map>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/vibration/VibrationBridge.h"

namespace {

using Preset = VibrationManager::AndroidVibrationPreset;

// The table is a function-local static, so it is built once, on the first call, and does not
// depend on the order in which other globals are set up. A new VibrationType needs a row here, or
// playing it only logs a warning.
const std::map<VibrationType, Preset>& Presets() {
    static const std::map<VibrationType, Preset> presets{
        {VibrationType::Pop, {15, 10, true}},
        {VibrationType::Peek, {15, 10, true}},
        {VibrationType::NotificationError, {15, 20, true}},
        {VibrationType::NotificationSuccess, {15, 20, true}},
        {VibrationType::NotificationWarning, {15, 20, true}},
        {VibrationType::ImpactLight, {10, 25, true}},
        {VibrationType::ImpactMedium, {15, 100, false}},
        {VibrationType::ImpactHeavy, {35, 200, false}},
        {VibrationType::Selection, {15, 15, true}},
        {VibrationType::Failed, {150, 70, false}},
        {VibrationType::Cancel, {50, 70, false}},
        {VibrationType::TryAgain, {150, 50, false}},
        {VibrationType::Standard, {150, 50, false}},
        {VibrationType::Alert, {150, 50, false}},
    };
    return presets;
}

// Starts switched on and is held in memory only, so a stored player setting has to be passed to
// SetIsEnabled on each run.
bool isEnabled = true;
std::optional<bool> isAnyVibrationAvailable;

}  // namespace

void VibrationManager::PlayVibration(VibrationType vibrationType) {
    if (vibrationType == VibrationType::None || !isEnabled) return;
    auto preset = Presets().find(vibrationType);
    if (preset == Presets().end()) {
        engine::Log::Warning("No vibration preset for the type " +
                             std::to_string(static_cast<std::int32_t>(vibrationType)) + ".");
        return;
    }
    // For example, ImpactHeavy goes out as 35 ms, amplitude 200, not low; Pop as 15 ms, amplitude
    // 10, low.
    engine::VibrationBridge::playVibration(preset->second.Duration, preset->second.Amplitude,
                                           preset->second.IsLowAmplitude);
}

bool VibrationManager::IsEnabled() {
    return isEnabled;
}

void VibrationManager::SetIsEnabled(bool enabled) {
    isEnabled = enabled;
}

void VibrationManager::Initialize() {}

VibrationManager::AndroidVibrationPreset VibrationManager::GetAndroidVibrationPreset(VibrationType type) {
    // Unlike PlayVibration, this ignores the switch and logs nothing when the type has no row.
    auto preset = Presets().find(type);
    return preset == Presets().end() ? Preset{} : preset->second;
}

bool VibrationManager::IsAnyVibrationAvailable() {
    if (!isAnyVibrationAvailable) isAnyVibrationAvailable = true;
    return *isAnyVibrationAvailable;
}

bool VibrationManager::IsVibrationAvailable(VibrationType) {
    return true;
}
