/*
 * Tracks playback by time alone and reports each start to the headless recorder. A source's own
 * clip has a playing flag and a start time, from which isPlaying works out whether it has ended;
 * no per-frame update is needed. One-shots are recorded without touching that state. Playback uses
 * unscaled time, while the recorded level depends on the mixer, whose transitions follow game
 * time.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/content/ComponentRegistry.h"

namespace engine {

HOUSEDAYS_COMPONENT(AudioSource);

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip != _clip) _playing = false;
    _clip = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    // A clip of zero length is excluded because the division below needs a positive length.
    if (_loop && !loop && isPlaying() && _clip && _clip->length() > 0) {
        // Move the start to the beginning of the round now playing, so the clip ends with that round.
        float elapsed = Time::unscaledTime() - _startTime;
        // With a 2 s clip and 5 s elapsed, two full rounds have passed, so the start moves by 4 s
        // and the clip ends 1 s from now. Left alone, it would count as finished at once. A start
        // still in the future, from a delay, is not moved.
        if (elapsed > 0) _startTime += std::floor(elapsed / _clip->length()) * _clip->length();
    }
    _loop = loop;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetOutput(AudioMixerGroup output) {
    if (output.audioMixer && !output.audioMixer->HasGroup(output.name)) {
        Log::Error("Audio mixer " + output.audioMixer->name() + " has no group \"" + output.name + "\".");
        return;
    }
    _output = std::move(output);
}

void AudioSource::Play() {
    BeginPlayback(HeadlessAudio::StartKind::Play, 0.0f);
}

void AudioSource::PlayDelayed(float delaySeconds) {
    BeginPlayback(HeadlessAudio::StartKind::Delayed, std::max(0.0f, delaySeconds));
}

void AudioSource::BeginPlayback(HeadlessAudio::StartKind kind, float delaySeconds) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play the disabled audio source " + gameObject()->name() + ".");
        return;
    }
    if (!_clip) return;
    _playing = true;
    // Lies in the future for a delayed play, so isPlaying is already true during the wait.
    _startTime = Time::unscaledTime() + delaySeconds;
    // The level is taken at the time of the call, even when the sound begins later.
    HeadlessAudio::Record({_clip->name(), gameObject()->name(), kind, _startTime, Time::time(),
                           Time::frameCount(), _loop, LevelDb()});
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot on " + gameObject()->name() + " was given no clip.");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play the disabled audio source " + gameObject()->name() + ".");
        return;
    }
    HeadlessAudio::Record({clip->name(), gameObject()->name(), HeadlessAudio::StartKind::OneShot,
                           Time::unscaledTime(), Time::time(), Time::frameCount(), false,
                           LevelDb(volumeScale)});
}

void AudioSource::Stop() {
    _playing = false;
}

bool AudioSource::isPlaying() const {
    if (!_playing || !_clip) return false;
    // The flag stays set after a clip runs out; this time comparison is what ends a single play.
    return _loop || Time::unscaledTime() < _startTime + _clip->length();
}

float AudioSource::LevelDb(float volumeScale) const {
    float gain = _volume * std::max(0.0f, volumeScale);
    // A gain of 0.5 is about -6 dB. Zero gain goes straight to the silence floor, since its
    // logarithm is not finite.
    float level = gain > 0 ? 20.0f * std::log10(gain) : AudioMixer::kSilenceDb;
    if (_output.audioMixer) level += _output.audioMixer->GroupLevelDb(_output.name);
    return std::max(AudioMixer::kSilenceDb, level);
}

}  // namespace engine
