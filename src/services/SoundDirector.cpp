/*
 * Plays music, effects and voice on five audio sources, and leaves loudness, cross-fades and the
 * low-pass to the mixer. PlayMusic starts a clip on the source not being heard and moves the mixer
 * to that source's snapshot; _activeFirstMusicSource tells which of the two is heard. A playlist
 * feeds itself: Update finds both music sources silent and raises OnPlaylistTrackChange, which
 * leads to OnTrackChange and so back to PlayMusic. Without a mixer, clips still play but fades and
 * volume changes have no effect.
 */
#include "services/SoundDirector.h"

#include <algorithm>

#include "foundation/extensions/ArrayExtensions.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/audio/AudioAssets.h"
#include "platform/audio/AudioTraits.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

namespace Tolvar::SoundDirector {

HOUSEDAYS_COMPONENT(SoundDirector);

namespace {

constexpr const char* kMasterVolume = "MasterVolume";
constexpr const char* kBgmVolume = "BgmVolume";
constexpr const char* kSfxVolume = "SfxVolume";

// Linear 0 is -80 dB (silence), 0.8 is 0 dB and 1 is +20 dB; below 0 is silence too.
float ToDecibels(float linear) {
    // The negated test also catches NaN, which would pass a plain "less than 0" check and reach
    // the mixer.
    if (!(linear >= 0.0f)) return -80.0f;
    return std::min(linear, 1.0f) * 100.0f - 80.0f;
}

float ToLinear(float decibels) {
    return (decibels + 80.0f) / 100.0f;
}

engine::Ref<SoundDirector> instance;

}  // namespace

SoundDirector* SoundDirector::Instance() {
    return engine::CachedInstance(instance);
}

void SoundDirector::Describe(engine::json::Members<SoundDirector>& m) {
    m.Field("_mixer", &SoundDirector::_mixer)
        .Field("_musicSource1", &SoundDirector::_musicSource1)
        .Field("_musicSource2", &SoundDirector::_musicSource2)
        .Field("_sfxSource", &SoundDirector::_sfxSource)
        .Field("_duckBgmSource", &SoundDirector::_duckBgmSource)
        .Field("_duckAllSource", &SoundDirector::_duckAllSource)
        .Field("_transitionTime", &SoundDirector::_transitionTime)
        .Field("_lowpassTime", &SoundDirector::_lowpassTime)
        .Field("_playlistPlayingOrder", &SoundDirector::_playlistPlayingOrder)
        .Field("_limitedSfxs", &SoundDirector::_limitedSfxs)
        .Field("_maxSameSoundsCount", &SoundDirector::_maxSameSoundsCount)
        .Field("_delayBetweenSameSounds", &SoundDirector::_delayBetweenSameSounds);
}

std::vector<std::string> SoundDirector::RequiredReferences() {
    return {"_musicSource1", "_musicSource2", "_sfxSource", "_duckBgmSource", "_duckAllSource"};
}

void SoundDirector::Awake() {
    if (!_mixer) _mixer = engine::AudioAssets::LoadMixer("AudioMixer");
    if (!_mixer) {
        engine::Log::Warning("Can't find AudioMixer in the project!");
        return;
    }
    _music1Snapshot = _mixer->FindSnapshot("Music1");
    _music1LowSnapshot = _mixer->FindSnapshot("Music1Lowpass");
    _music2Snapshot = _mixer->FindSnapshot("Music2");
    _music2LowSnapshot = _mixer->FindSnapshot("Music2Lowpass");
    // Only a root object is kept across scene loads; under a parent it shares that parent's
    // lifetime.
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
}

// NeedMusicSwitch is both mode bits together: StartPlaylist sets PlaylistActive and
// SetMuteMusic(false) sets PlayingMusic. Until both are set, an ended track is not followed by
// another.
void SoundDirector::Update() {
    // Playlist tracks do not loop: when both sources have fallen silent, the track has ended.
    if (_mode == PlayMode::NeedMusicSwitch && !IsMusicPlaying()) OnPlaylistTrackChange.Raise();
}

// ---- Music ----

void SoundDirector::PlayMusic(const engine::AudioClipPtr& clip, std::optional<float> newTransitionTime) {
    engine::AudioSource* first = _musicSource1.get();
    engine::AudioSource* second = _musicSource2.get();
    // The clip the heard source already plays goes on as it is. One that only the silent source plays
    // counts as not playing and starts over on that source, which becomes the heard one.
    engine::AudioSource* heard = _activeFirstMusicSource ? first : second;
    if (heard && heard->isPlaying() && heard->clip() == clip) return;

    float seconds = newTransitionTime.value_or(_transitionTime);
    // The flag still names the outgoing source here, so the source and the snapshot are picked
    // before it flips. At first it is false: source 1 gets the clip, the mixer goes to Music1, the
    // flag becomes true.
    engine::AudioSource* next = _activeFirstMusicSource ? second : first;
    if (next) {
        next->SetClip(clip);
        next->SetLoop(!Has(PlayMode::PlaylistActive));
        next->Play();
    }
    TransitionTo(_activeFirstMusicSource ? _music2Snapshot : _music1Snapshot, seconds);
    _activeFirstMusicSource = !_activeFirstMusicSource;
}

void SoundDirector::PlayMusic(const std::vector<std::string>& playlist) {
    if (playlist.empty()) return;
    if (playlist.size() == 1) {
        PlayTrack(GetClip(playlist.front()));
    } else {
        StartPlaylist(playlist);
    }
}

void SoundDirector::PlayMusic(const std::string& first, const std::vector<std::string>& playlist) {
    if (first.empty()) return;
    if (playlist.empty()) {
        PlayTrack(GetClip(first));
        return;
    }
    std::vector<std::string> list{first};
    list.insert(list.end(), playlist.begin(), playlist.end());
    StartPlaylist(std::move(list));
}

void SoundDirector::PlayTrack(const engine::AudioClipPtr& clip) {
    // Both sources are set because PlayMusic returns early when the heard source already plays
    // this clip; a playlist track carried on as a single track would otherwise stop at its end.
    if (_musicSource1) _musicSource1->SetLoop(true);
    if (_musicSource2) _musicSource2->SetLoop(true);
    Set(PlayMode::PlaylistActive, false);
    ListenForTrackChanges(false);
    PlayMusic(clip);
}

void SoundDirector::StartPlaylist(std::vector<std::string> list) {
    _playlist = std::move(list);
    // The outgoing track loses its loop as well: Update waits for both sources to fall silent, and
    // a looping one would hold the playlist on its first track.
    if (_musicSource1) _musicSource1->SetLoop(false);
    if (_musicSource2) _musicSource2->SetLoop(false);
    Set(PlayMode::PlaylistActive, true);
    ListenForTrackChanges(true);
    // Starting from -1 makes the ordered modes begin at index 0 and lets Random choose any track
    // first.
    _playlistPointer = -1;
    if (_playlistPlayingOrder == PlayingOrder::Shuffle) Extensions::ArrayExtensions::Shuffle(_playlist);
    OnTrackChange();
}

// Default and Shuffle both step through the list and wrap: with 3 tracks the pointer goes 0, 1, 2,
// 0. Shuffle mixes the list once, in StartPlaylist, so each round repeats the same order.
void SoundDirector::OnTrackChange() {
    if (_playlist.empty()) return;
    int count = static_cast<int>(_playlist.size());
    int index = 0;
    if (_playlistPlayingOrder == PlayingOrder::Random) {
        // A track never follows itself.
        if (count > 1) {
            do {
                index = engine::Random::Range(0, count);
            } while (index == _playlistPointer);
        }
    } else {
        index = _playlistPointer + 1 >= count ? 0 : _playlistPointer + 1;
    }
    _playlistPointer = index;
    PlayMusic(GetClip(_playlist[static_cast<std::size_t>(index)]));
}

void SoundDirector::ListenForTrackChanges(bool listen) {
    // One subscription at most, so a second playlist does not advance twice per track.
    _trackChange.Reset();
    if (listen) _trackChange = OnPlaylistTrackChange.Subscribe([this] { OnTrackChange(); });
}

void SoundDirector::StopMusic() {
    // With this bit left set, the next Update could take the silence for a finished track and
    // start another.
    Set(PlayMode::PlaylistActive, false);
    ListenForTrackChanges(false);
    if (_musicSource1) _musicSource1->Stop();
    if (_musicSource2) _musicSource2->Stop();
}

bool SoundDirector::IsMusicPlaying() const {
    return (_musicSource1 && _musicSource1->isPlaying()) || (_musicSource2 && _musicSource2->isPlaying());
}

void SoundDirector::Lowpass(bool enable) {
    if (enable == _lowpass) return;
    _lowpass = enable;
    if (_activeFirstMusicSource) {
        TransitionTo(enable ? _music1LowSnapshot : _music1Snapshot, _lowpassTime);
    } else {
        TransitionTo(enable ? _music2LowSnapshot : _music2Snapshot, _lowpassTime);
    }
}

// ---- Effects and voice ----

void SoundDirector::PlaySfx(const engine::AudioClipPtr& clip, DuckType duck) {
    if (!clip || !CanPlaySfx(clip->name())) return;
    engine::AudioSource* source = duck == DuckType::AllSources  ? _duckAllSource.get()
                                  : duck == DuckType::MusicOnly ? _duckBgmSource.get()
                                                                : _sfxSource.get();
    if (source) source->PlayOneShot(clip);
}

void SoundDirector::PlaySfx(const std::string& path, DuckType duck) {
    PlaySfx(GetClip(path), duck);
}

bool SoundDirector::CanPlaySfx(const std::string& clipName) {
    if (std::find(_limitedSfxs.begin(), _limitedSfxs.end(), clipName) != _limitedSfxs.end()) return true;
    // A limit of zero or less refuses every clip that is not exempt, and keeps the cast and the
    // index below valid.
    if (_maxSameSoundsCount <= 0) return false;
    float now = engine::Time::time();
    auto& starts = _limitedSfxTimings[clipName];
    auto window = static_cast<std::size_t>(_maxSameSoundsCount);
    // Compares with the start that lies window places back. With 3 and 0.3 s, starts at 0, 0.1 and
    // 0.2 make a fourth at 0.25 fail, since 0.25 - 0 is under 0.3; at 0.35 it passes and the start
    // at 0 is dropped. A refused attempt is not recorded, so repeated tries do not extend the
    // wait.
    if (starts.size() >= window && now - starts[starts.size() - window] < _delayBetweenSameSounds)
        return false;
    starts.push_back(now);
    while (starts.size() > window) starts.pop_front();
    return true;
}

// Also cuts off a voice line, because PlayVoice uses _duckBgmSource.
void SoundDirector::StopSfx() {
    for (auto* source : {_sfxSource.get(), _duckBgmSource.get(), _duckAllSource.get()}) {
        if (source) source->Stop();
    }
}

// Voice lines skip the rate limit. A new one replaces the clip set on the shared source, so two
// lines are not queued.
void SoundDirector::PlayVoice(const engine::AudioClipPtr& clip, float delay) {
    if (!_duckBgmSource) return;
    _duckBgmSource->SetClip(clip);
    if (delay > 0) {
        _duckBgmSource->PlayDelayed(delay);
    } else {
        _duckBgmSource->Play();
    }
}

void SoundDirector::PlayVoice(const std::string& path) {
    PlayVoice(GetClip(path), 0.0f);
}

void SoundDirector::StopVoice() {
    if (_duckBgmSource) _duckBgmSource->Stop();
}

// ---- Volumes ----

void SoundDirector::SetMuteMusic(bool mute) {
    // The cached volume is untouched, so unmuting brings back the last one set, including one set
    // during the mute. PlayingMusic follows the mute too, and that gates the playlist in Update.
    _muteMusic = mute;
    Set(PlayMode::PlayingMusic, !mute);
    SetParameter(kBgmVolume, mute ? 0.0f : _cachedBgmVolume);
}

void SoundDirector::SetMuteSfx(bool mute) {
    _muteSfx = mute;
    SetParameter(kSfxVolume, mute ? 0.0f : _cachedSfxVolume);
}

float SoundDirector::MasterVolume() const {
    return GetParameter(kMasterVolume);
}

void SoundDirector::SetMasterVolume(float volume) {
    SetParameter(kMasterVolume, volume);
}

// Reads the mixer, not the cache, so it gives about 0 while muted.
float SoundDirector::BgmVolume() const {
    return GetParameter(kBgmVolume);
}

void SoundDirector::SetBgmVolume(float volume) {
    _cachedBgmVolume = volume;
    if (!_muteMusic) SetParameter(kBgmVolume, volume);
}

float SoundDirector::SfxVolume() const {
    return GetParameter(kSfxVolume);
}

void SoundDirector::SetSfxVolume(float volume) {
    _cachedSfxVolume = volume;
    if (!_muteSfx) SetParameter(kSfxVolume, volume);
}

// ---- Helpers ----

engine::AudioClipPtr SoundDirector::GetClip(const std::string& path) {
    engine::AudioClipPtr clip = engine::AudioAssets::FindClip(path);
    if (!clip) engine::Log::Warning("No audio clip is named '" + path + "'.");
    return clip;
}

void SoundDirector::TransitionTo(const std::shared_ptr<const engine::AudioMixerSnapshot>& snapshot,
                                 float seconds) {
    if (_mixer && snapshot) _mixer->TransitionTo(*snapshot, seconds);
}

void SoundDirector::SetParameter(const char* parameter, float linearVolume) {
    if (_mixer) _mixer->SetFloat(parameter, ToDecibels(linearVolume));
}

float SoundDirector::GetParameter(const char* parameter) const {
    float decibels = -80.0f;
    if (_mixer) _mixer->GetFloat(parameter, decibels);
    return ToLinear(decibels);
}

bool SoundDirector::Has(PlayMode flag) const {
    return (_mode & flag) == flag;
}

// Clearing keeps the other bit, as operator~ masks to the two used bits: mode 3 without
// PlaylistActive is 3 & 1, which leaves PlayingMusic.
void SoundDirector::Set(PlayMode flag, bool on) {
    _mode = on ? (_mode | flag) : (_mode & ~flag);
}

}  // namespace Tolvar::SoundDirector
