#pragma once
// The audio assets the game loads by name. Clips are immutable and known to the whole process, like
// the content they stand for. A mixer has run-time state (its parameters, its transition), so each
// engine builds its own from the mixer's registered authoring on first load. Names are registry keys,
// never file paths.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace engine {

class AudioAssets {
public:
    using MixerAuthoring = std::function<void(AudioMixer&)>;

    // Registers a clip under its name, replacing an earlier clip of that name.
    static AudioClipPtr RegisterClip(const std::string& name, float lengthSeconds);
    // Null when no clip has that name.
    static AudioClipPtr FindClip(const std::string& name);

    // Registers how the mixer of that name is built (its groups, parameters and snapshots).
    static void RegisterMixer(const std::string& name, MixerAuthoring authoring);
    // The current engine's mixer of that name, built on first load; null when none is registered.
    static std::shared_ptr<AudioMixer> LoadMixer(const std::string& name);
};

}  // namespace engine
