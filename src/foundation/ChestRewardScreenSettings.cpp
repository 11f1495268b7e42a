/*
 * Picks a chest preset by index.
 */
#include "foundation/ChestRewardScreenSettings.h"

const ChestRewardPreset& ChestRewardScreenSettings::GetPreset(int index) const {
    // The sign is tested first, since the cast turns -1 into a huge number.
    if (_presets && index >= 0 && static_cast<std::size_t>(index) < _presets->size()) {
        return (*_presets)[static_cast<std::size_t>(index)];
    }
    return _defaultPreset;
}
