// The game's authored audio: its named clips with their lengths and the mixer "AudioMixer", registered
// before any engine runs so scene files can name them.
//
// The mixer routes the music through "Bgm" (parameter "BgmVolume") into two groups, one per music
// source, and the effects through "Sfx" (parameter "SfxVolume") into the plain effects, the effects
// that duck the music (and the voice), and those that duck everything; "Master" ("MasterVolume") is
// above both. In snapshot "Music1" music source 1 is heard and source 2 is silent, in "Music2" the
// reverse; the "Lowpass" variants also close the heard source's low-pass filter. Ducking itself is
// a mixer effect that the headless back end does not model.
#include <utility>

#include "platform/audio/AudioAssets.h"

namespace {

constexpr float kOpen = 22000.0f;  // low-pass cutoff in Hz: no filtering
constexpr float kMuffled = 900.0f;
constexpr float kSilent = engine::AudioMixer::kSilenceDb;

void AuthorMixer(engine::AudioMixer& mixer) {
    mixer.AddGroup("Master");
    mixer.AddGroup("Bgm", "Master");
    mixer.AddGroup("Music1", "Bgm");
    mixer.AddGroup("Music2", "Bgm");
    mixer.AddGroup("Sfx", "Master");
    mixer.AddGroup("Effects", "Sfx");
    mixer.AddGroup("DuckBgm", "Sfx");
    mixer.AddGroup("DuckAll", "Sfx");
    // Before any music the second source counts as the heard one, so the first track fades in.
    mixer.AddProperty("Music1.Volume", kSilent);
    mixer.AddProperty("Music1.Lowpass", kOpen);
    mixer.AddProperty("Music2.Lowpass", kOpen);
    mixer.ExposeParameter("MasterVolume", "Master.Volume");
    mixer.ExposeParameter("BgmVolume", "Bgm.Volume");
    mixer.ExposeParameter("SfxVolume", "Sfx.Volume");
    auto snapshot = [&](const char* name, float music1, float music2, float lowpass1, float lowpass2) {
        mixer.AddSnapshot(name, {{"Music1.Volume", music1},
                                 {"Music2.Volume", music2},
                                 {"Music1.Lowpass", lowpass1},
                                 {"Music2.Lowpass", lowpass2}});
    };
    snapshot("Music1", 0.0f, kSilent, kOpen, kOpen);
    snapshot("Music1Lowpass", 0.0f, kSilent, kMuffled, kOpen);
    snapshot("Music2", kSilent, 0.0f, kOpen, kOpen);
    snapshot("Music2Lowpass", kSilent, 0.0f, kOpen, kMuffled);
}

bool RegisterGameAudio() {
    const std::pair<const char*, float> clips[] = {
        {"Music/Bgm1", 96.0f},
        {"Music/Bgm2", 104.0f},
        {"Music/Bgm3", 88.0f},
        {"UI/Click", 0.12f},
        {"Sounds/TakeObject", 0.25f},
        {"Sounds/DropObject", 0.3f},
        {"Sounds/ObjectFalls", 0.4f},
        {"Sounds/WaterSpill", 0.6f},
        {"Sounds/ProductPurchase", 1.1f},
        {"Sounds/PlugConnected", 0.5f},
        {"Sounds/WireTension", 1.2f},
        {"Sounds/TurnOnWifi", 0.9f},
        {"Sounds/Victory", 2.4f},
        {"Sounds/WallBreaking", 1.3f},
        {"Sounds/TargetCompleted", 0.8f},
        {"Sounds/DropWire", 0.4f},
        {"Sounds/PhotoCapturing", 0.7f},
        {"Sounds/PersonExplosion", 1.5f},
        {"Sounds/FireBurns", 4.0f},
        {"Sounds/FireExtinguisher", 2.0f},
    };
    for (const auto& [name, length] : clips) engine::AudioAssets::RegisterClip(name, length);
    engine::AudioAssets::RegisterMixer("AudioMixer", AuthorMixer);
    return true;
}

[[maybe_unused]] const bool registered = RegisterGameAudio();

}  // namespace
