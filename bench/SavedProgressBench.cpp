// Cost of reading the saved progress at start-up: a well-used player's text, and the largest text
// the store still reads (1 MiB, nearly all of it a repeat pool that is then cut to the level list).
#include <benchmark/benchmark.h>

#include <string>

#include "foundation/GameSettings.h"
#include "foundation/GameStatistics.h"
#include "foundation/KeyValueGameDataStorage.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/Engine.h"

namespace {

constexpr const char* kWellUsed =
    R"({"_levelName":null,"_levelIndex":40,"_randomLevelsPool":[9,11,12,13,14,15,16,17,18,19],)"
    R"("_needIncreaseLevel":true,"_chestProgress":60,"_currentChestNumber":2,"_currentLookHat":"hat_cap",)"
    R"("_currentLookSuit":null,"_music":false,"_sound":true,"_vibro":false,"_homeTutorialWasShown":false,)"
    R"("_homeFirstProductWasBought":true,"_currentMetaStory":0,"_completedMetaStories":[1],)"
    R"("_startedMetaStories":[1,300,2],"_unlockProducts":["hat_cap","suit_chef"],"_paidHatProducts":["hat_cap"],)"
    R"("_paidSuitProducts":[],"_newUnlockHatProducts":[],"_newUnlockSuitProducts":["suit_chef"],)"
    R"("_paidProducts":["hat_cap","bed_2","car_1"],"_selectedPaidProducts":{"Bedroom_Bed":"bed_2"},)"
    R"("TrackItemCounters":{"cloth":1,"home":2},"_currentStoryEvent":"first_advance",)"
    R"("_shownSpecialStoryEvents":["start"],"_roomPoints":3,"IsFirstLoad":false,"Bucks":450,"RoomPoints":3})";

// The opening text is 23 bytes and each step adds 3, so with the 1 MiB limit the loop stops at
// 1,048,574 bytes and the closing two land exactly on 1,048,576. Work the sum out again if the
// opening changes length, since the reserve of 4 covers one byte less than a step plus the
// closing.
std::string LargestText() {
    std::string text = R"({"_randomLevelsPool":[9)";
    while (text.size() + 4 <= KeyValueGameDataStorage::kMaxTextBytes) text += ",12";
    return text + "]}";
}

// Everything before the loop is untimed setup. The levels are named Level_0 to Level_29, so pool
// entries such as 9 and 12 have a list to be held against.
void ReadSavedProgress(benchmark::State& state, const std::string& text) {
    engine::Engine game;
    std::string levels = R"({"_levels":[)";
    for (int i = 0; i < 30; ++i)
        levels += std::string(i ? "," : "") + R"({"_scene":"Level_)" + std::to_string(i) + "\"}";
    // Fills the shared settings in place, before the gate is passed and before any progress is
    // read.
    GameSettings::ReadAsset(levels + "]}", GameSettings::Instance());
    SettingsOverrideGate::Pass();
    // A new object each time makes every read start from defaults; its construction and
    // destruction are therefore part of the measured time.
    for (auto _ : state) {
        GameStatistics progress;
        std::string error;
        benchmark::DoNotOptimize(progress.ReadJson(text, error));
    }
    // The iteration count is final only after the loop, so the byte total is worked out here.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ReadWellUsedProgress(benchmark::State& state) {
    ReadSavedProgress(state, kWellUsed);
}
BENCHMARK(BM_ReadWellUsedProgress);

void BM_ReadLargestProgress(benchmark::State& state) {
    ReadSavedProgress(state, LargestText());
}
BENCHMARK(BM_ReadLargestProgress)->Unit(benchmark::kMillisecond);

}  // namespace
