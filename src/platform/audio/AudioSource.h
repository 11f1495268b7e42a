#pragma once
// A component that plays clips: its own clip (once or looping, at once or after a delay) and one-shots
// that overlap whatever plays, into a group of a mixer. Playback runs on unscaled time, as sound does
// while the game is paused. A source that is disabled, or whose object is deactivated, stops.
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/HeadlessAudio.h"

namespace engine {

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

    void SetOutput(std::shared_ptr<AudioMixer> mixer, std::string group);
    const std::string& outputGroup() const { return _group; }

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

private:
    void BeginPlayback(HeadlessAudio::StartKind kind, float delaySeconds);

    AudioClipPtr _clip;
    bool _loop = false;
    float _volume = 1.0f;
    std::shared_ptr<AudioMixer> _mixer;
    std::string _group;
    bool _playing = false;
    float _startTime = 0;
};

}  // namespace engine
