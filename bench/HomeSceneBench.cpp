// Cost of going home: loading the authored home scene (the house with every furnishing variant, the
// street, the characters and the home interface) and running its first frame, in which the rooms
// register, the parts show the saved selection, the characters are made and placed and the navigation
// mesh is built. Each iteration loads the scene anew, replacing the one before.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "foundation/SettingsOverrideGate.h"
#include "platform/Engine.h"
#include "platform/content/ContentLibrary.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_LoadHomeSceneAndFirstFrame(benchmark::State& state) {
    // A fresh player's progress, kept out of the user's own.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("housedays-home-bench-" + std::to_string(getpid()));
    DataFolder::Set(data);
    SettingsOverrideGate::Pass();
    Engine engine;
    if (!ContentLibrary::Mount(HOUSEDAYS_CONTENT_DIR)) {
        state.SkipWithError("the content does not mount");
        return;
    }
    for (auto _ : state) {
        if (!SceneManager::LoadScene("HomeScreen").IsValid()) {
            state.SkipWithError("the home scene does not load");
            break;
        }
        engine.Tick(kFrame);
    }
    KeyValueStore::CloseCurrent();
    std::filesystem::remove_all(data);
    state.counters["per_load"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadHomeSceneAndFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
