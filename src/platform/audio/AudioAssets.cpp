/*
 * Turns names into shared audio assets through one process-wide catalogue of clip objects and
 * mixer-building functions. Registering a mixer only stores its function; the first load in an
 * engine runs it on an empty mixer and keeps the result with that engine. Later loads there share
 * that object and its run-time state.
 */
#include "platform/audio/AudioAssets.h"

#include <unordered_map>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace engine {
namespace {

struct Catalogue {
    std::unordered_map<std::string, AudioClipPtr> clips;
    std::unordered_map<std::string, AudioAssets::MixerAuthoring> mixers;
};

// Filled by the game's content at start-up, before any engine runs.
Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

struct LoadedMixers {
    std::unordered_map<std::string, std::shared_ptr<AudioMixer>> byName;
};

}  // namespace

AudioClipPtr AudioAssets::RegisterClip(const std::string& name, float lengthSeconds) {
    if (name.empty()) {
        Log::Error("An audio clip needs a name.");
        return nullptr;
    }
    // Written as a negation so that NaN, which fails every comparison, is caught along with
    // negative lengths.
    if (!(lengthSeconds >= 0)) {
        Log::Warning("The audio clip " + name + " has no valid length; it is taken as silent.");
        lengthSeconds = 0;
    }
    auto clip = std::make_shared<const AudioClip>(name, lengthSeconds);
    // Holders of a replaced clip keep the old object alive; only later lookups get the new one.
    TheCatalogue().clips[name] = clip;
    return clip;
}

AudioClipPtr AudioAssets::FindClip(const std::string& name) {
    auto& clips = TheCatalogue().clips;
    auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

void AudioAssets::RegisterMixer(const std::string& name, MixerAuthoring authoring) {
    if (name.empty() || !authoring) {
        Log::Error("An audio mixer needs a name and its authoring.");
        return;
    }
    // Replacing the authoring does not rebuild mixers that an engine has already loaded.
    TheCatalogue().mixers[name] = std::move(authoring);
}

std::shared_ptr<AudioMixer> AudioAssets::LoadMixer(const std::string& name) {
    auto& loaded = Engine::Current().Service<LoadedMixers>().byName;
    if (auto found = loaded.find(name); found != loaded.end()) return found->second;
    auto& authored = TheCatalogue().mixers;
    auto authoring = authored.find(name);
    if (authoring == authored.end()) return nullptr;
    auto mixer = std::make_shared<AudioMixer>(name);
    authoring->second(*mixer);
    loaded[name] = mixer;
    return mixer;
}

}  // namespace engine
