#pragma once
// The game's one audio service: background music on two sources that cross-fade through the mixer's
// snapshots, optional playlists, a low-pass switch, effects on three sources under a same-clip rate
// limit, a voice channel, and the master, music and effects volumes held in the mixer's exposed
// parameters in decibels. It lives in the main scene and is kept across scene loads.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/json/Members.h"

namespace Tolvar::SoundDirector {

class SoundDirector : public engine::Behaviour {
public:
    enum class PlayingOrder : std::int32_t { Default = 0, Random = 1, Shuffle = 2 };
    enum class DuckType : std::int32_t { None = 0, MusicOnly = 1, AllSources = 2 };
    enum class PlayMode : std::uint8_t {
        Silence = 0,
        PlayingMusic = 1,
        PlaylistActive = 2,
        NeedMusicSwitch = 3
    };
    using TrackChangeHandler = std::function<void()>;

    // The cached instance while it exists, else the first one found in the loaded scenes.
    static SoundDirector* Instance();

    // Set in the scene.
    std::shared_ptr<engine::AudioMixer> _mixer;  // none: the resource "AudioMixer"
    engine::Ref<engine::AudioSource> _musicSource1;
    engine::Ref<engine::AudioSource> _musicSource2;
    engine::Ref<engine::AudioSource> _sfxSource;      // effects that duck nothing
    engine::Ref<engine::AudioSource> _duckBgmSource;  // effects that duck the music; also the voice
    engine::Ref<engine::AudioSource> _duckAllSource;  // effects that duck everything
    float _transitionTime = 1.5f;
    float _lowpassTime = 0.4f;
    PlayingOrder _playlistPlayingOrder = PlayingOrder::Default;
    // Effects exempt from the rate limit; every other clip is limited.
    std::vector<std::string> _limitedSfxs;
    int _maxSameSoundsCount = 3;
    float _delayBetweenSameSounds = 0.3f;

    // Raised when a playlist track has ended.
    engine::Event<> OnPlaylistTrackChange;

    // Cross-fades to the clip over `newTransitionTime`, or the default time.
    void PlayMusic(const engine::AudioClipPtr& clip, std::optional<float> newTransitionTime = std::nullopt);
    // One path plays as a looping track; more run as a playlist.
    void PlayMusic(const std::vector<std::string>& playlist);
    void PlayMusic(const std::string& first, const std::vector<std::string>& playlist);
    void StopMusic();
    bool IsMusicPlaying() const;
    void Lowpass(bool enable);

    void PlaySfx(const engine::AudioClipPtr& clip, DuckType duck = DuckType::None);
    void PlaySfx(const std::string& path, DuckType duck = DuckType::None);
    void StopSfx();
    void PlayVoice(const engine::AudioClipPtr& clip, float delay);
    void PlayVoice(const std::string& path);
    void StopVoice();

    bool MuteMusic() const { return _muteMusic; }
    void SetMuteMusic(bool mute);
    bool MuteSfx() const { return _muteSfx; }
    void SetMuteSfx(bool mute);
    // Linear volumes: 0.8 is 0 dB.
    float MasterVolume() const;
    void SetMasterVolume(float volume);
    float BgmVolume() const;
    void SetBgmVolume(float volume);
    float SfxVolume() const;
    void SetSfxVolume(float volume);
    float TransitionTime() const { return _transitionTime; }
    void SetTransitionTime(float seconds) { _transitionTime = seconds; }

    // Null (logged) when no clip has that name.
    static engine::AudioClipPtr GetClip(const std::string& path);

    void Awake() override;
    void Update() override;

    static void Describe(engine::json::Members<SoundDirector>& m);
    static std::vector<std::string> RequiredReferences();

private:
    void PlayTrack(const engine::AudioClipPtr& clip);
    void StartPlaylist(std::vector<std::string> list);
    void OnTrackChange();
    void ListenForTrackChanges(bool listen);
    bool CanPlaySfx(const std::string& clipName);
    void TransitionTo(const std::shared_ptr<const engine::AudioMixerSnapshot>& snapshot, float seconds);
    void SetParameter(const char* parameter, float linearVolume);
    float GetParameter(const char* parameter) const;
    bool Has(PlayMode flag) const;
    void Set(PlayMode flag, bool on);

    std::shared_ptr<const engine::AudioMixerSnapshot> _music1Snapshot;
    std::shared_ptr<const engine::AudioMixerSnapshot> _music1LowSnapshot;
    std::shared_ptr<const engine::AudioMixerSnapshot> _music2Snapshot;
    std::shared_ptr<const engine::AudioMixerSnapshot> _music2LowSnapshot;
    std::vector<std::string> _playlist;
    int _playlistPointer = -1;
    PlayMode _mode = PlayMode::Silence;
    bool _activeFirstMusicSource = false;
    bool _lowpass = false;
    bool _muteMusic = false;
    bool _muteSfx = false;
    float _cachedBgmVolume = 0.8f;
    float _cachedSfxVolume = 0.8f;
    // Only the starts the limit compares are kept: the last `_maxSameSoundsCount` of each clip.
    std::unordered_map<std::string, std::deque<float>> _limitedSfxTimings;
    engine::Subscription _trackChange;
};

constexpr SoundDirector::PlayMode operator|(SoundDirector::PlayMode a, SoundDirector::PlayMode b) {
    return static_cast<SoundDirector::PlayMode>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr SoundDirector::PlayMode operator&(SoundDirector::PlayMode a, SoundDirector::PlayMode b) {
    return static_cast<SoundDirector::PlayMode>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr SoundDirector::PlayMode operator~(SoundDirector::PlayMode a) {
    return static_cast<SoundDirector::PlayMode>(~static_cast<std::uint8_t>(a) & 3);
}

}  // namespace Tolvar::SoundDirector
