#pragma once
// A component that plays clips: its own clip (once or looping, at once or after a delay) and one-shots
// that overlap whatever plays, into a group of a mixer. Playback runs on unscaled time, as sound does
// while the game is paused. A source that is disabled, or whose object is deactivated, stops.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioTraits.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/json/Members.h"

namespace engine {

// Where a source's sound goes: a group of a mixer.
struct AudioMixerGroup {
    std::shared_ptr<AudioMixer> audioMixer;
    std::string name;

    static void Describe(json::Members<AudioMixerGroup>& m) {
        m.ValueRecord().Field("mixer", &AudioMixerGroup::audioMixer).Field("group", &AudioMixerGroup::name);
    }
};

class AudioSource : public Behaviour {
public:
    const AudioClipPtr& clip() const { return _clip; }
    // Changing the clip stops the source's own playback.
    void SetClip(AudioClipPtr clip);
    bool loop() const { return _loop; }
    // Turning looping off lets the current round finish.
    void SetLoop(bool loop);
    float volume() const { return _volume; }
    void SetVolume(float volume);

    const AudioMixerGroup& output() const { return _output; }
    // Refused (logged) when the mixer has no such group.
    void SetOutput(AudioMixerGroup output);

    // Plays the clip from its beginning; a source that already plays starts over.
    void Play();
    void PlayDelayed(float delaySeconds);
    // Plays `clip` once over whatever the source plays; the source's own clip is left alone.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1.0f);
    void Stop();
    // The source's own clip plays (or waits for its delay); one-shots do not count.
    bool isPlaying() const;

    // How loud the source would sound now: its volume and its output group's level.
    float LevelDb(float volumeScale = 1.0f) const;

    void OnDisable() override { Stop(); }

    // What a scene file sets.
    static void Describe(json::Members<AudioSource>& m) {
        m.Property("clip", &AudioSource::clip, &AudioSource::SetClip)
            .Property("loop", &AudioSource::loop, &AudioSource::SetLoop)
            .Property("volume", &AudioSource::volume, &AudioSource::SetVolume)
            .Property("output", &AudioSource::output, &AudioSource::SetOutput);
    }

private:
    void BeginPlayback(HeadlessAudio::StartKind kind, float delaySeconds);

    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1.0f;
    AudioMixerGroup _output;
    bool _playing = false;
    float _startTime = 0;
};

}  // namespace engine
