// Feeds arbitrary bytes to the saved progress as its stored text, over the authored settings.
// Reading must never crash, a text that reads must write a text that reads back to itself, and
// the questions the game asks of the progress at start-up must hold on whatever was read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Engine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietGameWithContent();
    // The game always runs in an engine, where the SDK that some answers ask lives. It lasts to the
    // end of the process, as the game's does, and is not torn down among the statics at exit.
    static engine::Engine& game = *new engine::Engine();
    (void)game;
    GameSettings::Instance();
    SettingsOverrideGate::Pass();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    GameStatistics progress;
    std::string error;
    if (!progress.ReadJson(text, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const std::string written = progress.WriteJson();
    GameStatistics again;
    if (!again.ReadJson(written, error) || again.WriteJson() != written) __builtin_trap();

    // The day loop, the HUD and the home screen read these from the loaded progress.
    progress.Day();
    progress.DayToPlay();
    progress.GetCurrentLevel();
    progress.GetNextLevel();
    progress.UnlockedMetaStories();
    progress.CurrentLookHat();
    progress.CurrentLookSuit();
    progress.GetNewAvailableProductsCount(progress.Bucks());
    progress.IsLackOfMoneyToBuyAtLeastOneProduct(HousePartSetType::Bedroom_Bed);
    progress.UnlockedHats();
    return 0;
}
