#pragma once
// Where the saved progress's music, sound and vibration switches take effect: the audio service's
// mutes and the haptics' master switch. Installed into the saved progress before any engine runs.
#include "foundation/IPlayerSwitchesOutput.h"

class AudioHapticsSwitches : public IPlayerSwitchesOutput {
public:
    void SetMusicMuted(bool muted) override;
    void SetSoundMuted(bool muted) override;
    void SetVibrationActive(bool active) override;
};
