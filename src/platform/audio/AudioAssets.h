#pragma once
// The audio assets the game loads by name: clips and mixers, registered by the game's content at
// start-up. Names are registry keys, never file paths. Each engine has its own set.
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace engine {

class AudioAssets {
public:
    // Registers a clip under its name, replacing an earlier clip of that name.
    static AudioClipPtr RegisterClip(const std::string& name, float lengthSeconds);
    // Null when no clip has that name.
    static AudioClipPtr FindClip(const std::string& name);

    static void RegisterMixer(std::shared_ptr<AudioMixer> mixer);
    // Null when no mixer has that name.
    static std::shared_ptr<AudioMixer> LoadMixer(const std::string& name);
};

}  // namespace engine
