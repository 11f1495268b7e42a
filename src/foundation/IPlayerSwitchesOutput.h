#pragma once
// Where the player's music, sound and vibration switches take effect. The saved progress keeps the
// switches but sits below the audio and haptics services, so those services hand it an output at
// start-up; until they do, a switch is only stored.
class IPlayerSwitchesOutput {
public:
    virtual ~IPlayerSwitchesOutput() = default;

    virtual void SetMusicMuted(bool muted) = 0;
    virtual void SetSoundMuted(bool muted) = 0;
    virtual void SetVibrationActive(bool active) = 0;
};
