#pragma once
// Maps a kind of vibration to its fixed preset and hands it to the phone's vibration plug-in through
// its one static call. The master switch follows the player's vibration setting.
#include <cstdint>

enum class VibrationType : std::int32_t {
    None = 0,
    Standard = 1,
    Alert = 2,
    Peek = 10,
    Pop = 11,
    Cancel = 12,
    TryAgain = 13,
    Failed = 14,
    NotificationSuccess = 100,
    NotificationWarning = 101,
    NotificationError = 102,
    ImpactLight = 103,
    ImpactMedium = 104,
    ImpactHeavy = 105,
    Selection = 106,
};

class VibrationManager {
public:
    struct AndroidVibrationPreset {
        std::int64_t Duration = 0;  // milliseconds
        std::int32_t Amplitude = 0;
        bool IsLowAmplitude = false;
        bool operator==(const AndroidVibrationPreset&) const = default;
    };

    // Nothing for None or while switched off; otherwise the type's preset goes to "playVibration".
    static void PlayVibration(VibrationType vibrationType);
    static bool IsEnabled();
    static void SetIsEnabled(bool enabled);
    // Nothing to do: the table is built on first use. The level session calls it at start-up.
    static void Initialize();
    // The preset of a type; all zero for None and for a value without one.
    static AndroidVibrationPreset GetAndroidVibrationPreset(VibrationType type);
    static bool IsAnyVibrationAvailable();
    static bool IsVibrationAvailable(VibrationType vibrationType);
};
