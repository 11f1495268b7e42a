#include "platform/audio/AudioAssets.h"

#include <unordered_map>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string, AudioClipPtr> clips;
    std::unordered_map<std::string, std::shared_ptr<AudioMixer>> mixers;
};

Registry& Assets() {
    return Engine::Current().Service<Registry>();
}

}  // namespace

AudioClipPtr AudioAssets::RegisterClip(const std::string& name, float lengthSeconds) {
    if (name.empty()) {
        Log::Error("An audio clip needs a name.");
        return nullptr;
    }
    if (!(lengthSeconds >= 0)) {
        Log::Warning("The audio clip " + name + " has no valid length; it is taken as silent.");
        lengthSeconds = 0;
    }
    auto clip = std::make_shared<const AudioClip>(name, lengthSeconds);
    Assets().clips[name] = clip;
    return clip;
}

AudioClipPtr AudioAssets::FindClip(const std::string& name) {
    auto& clips = Assets().clips;
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

void AudioAssets::RegisterMixer(std::shared_ptr<AudioMixer> mixer) {
    if (!mixer) return;
    std::string name = mixer->name();
    Assets().mixers[name] = std::move(mixer);
}

std::shared_ptr<AudioMixer> AudioAssets::LoadMixer(const std::string& name) {
    auto& mixers = Assets().mixers;
    auto found = mixers.find(name);
    return found == mixers.end() ? nullptr : found->second;
}

}  // namespace engine
