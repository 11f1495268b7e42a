#include "services/AudioHapticsSwitches.h"

#include <memory>

#include "foundation/GameStatistics.h"
#include "platform/Log.h"
#include "services/HapticManager.h"
#include "services/SoundDirector.h"
#include "services/VibrationManager.h"

namespace {

using Tolvar::SoundDirector::SoundDirector;

// The saved switches are pushed again at start-up, so a push that finds no audio service is only
// worth a warning.
SoundDirector* Director(const char* what) {
    SoundDirector* director = SoundDirector::Instance();
    if (director == nullptr)
        engine::Log::Warning(std::string("There is no SoundDirector to take the ") + what);
    return director;
}

[[maybe_unused]] const bool installed = [] {
    GameStatistics::SetSwitchesOutput(std::make_unique<AudioHapticsSwitches>());
    return true;
}();

}  // namespace

void AudioHapticsSwitches::SetMusicMuted(bool muted) {
    if (SoundDirector* director = Director("music switch")) director->SetMuteMusic(muted);
}

void AudioHapticsSwitches::SetSoundMuted(bool muted) {
    if (SoundDirector* director = Director("sound switch")) director->SetMuteSfx(muted);
}

void AudioHapticsSwitches::SetVibrationActive(bool active) {
    // The haptics' switch is the vibration master switch, which holds without a HapticManager too.
    if (HapticManager* haptics = HapticManager::Instance()) {
        haptics->SetActive(active);
    } else {
        VibrationManager::SetIsEnabled(active);
    }
}
