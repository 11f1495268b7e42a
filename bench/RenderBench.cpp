// Cost of drawing the test level in an offscreen OpenGL context (software rendering where there is
// no graphics card): CPU time per frame, with the draw calls and state changes of one frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "foundation/GameDataManager.h"
#include "foundation/SettingsOverrideGate.h"
#include "platform/ContentFolder.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/Rendering.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/window/GameWindow.h"

using namespace engine;

namespace {

// The level's camera reads the saved day; the bench keeps that progress in a folder of its own.
class ScratchProgress {
public:
    ScratchProgress() {
        std::string pattern = (std::filesystem::temp_directory_path() / "housedays-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _folder = pattern;
        DataFolder::Set(_folder);
        SettingsOverrideGate::Pass();
        GameDataManager::ResetInstance();
    }
    ~ScratchProgress() {
        GameDataManager::ResetInstance();
        KeyValueStore::CloseCurrent();
        std::error_code ignored;
        if (!_folder.empty()) std::filesystem::remove_all(_folder, ignored);
    }

private:
    std::filesystem::path _folder;
};

void BM_DrawTestLevel(benchmark::State& state) {
    ScratchProgress progress;
    Engine engine;
    ContentLibrary::Mount(HOUSEDAYS_CONTENT_DIR);
    ContentFolder::SetRoot(HOUSEDAYS_CONTENT_DIR);
    std::string missing;
    auto window = GameWindow::Open(540, 960, true, missing);
    if (!window) {
        state.SkipWithError(missing.c_str());
        return;
    }
    Rendering::SetBackend(window->backend());
    SceneManager::LoadScene("Level_Test");
    if (GameObject* lighting = Resources::Load("WorldLighting")) Instantiate(*lighting);
    engine.Tick(1.0f / 60);
    for (auto _ : state) {
        engine.Tick(1.0f / 60);
        window->Present();
    }
    state.counters["draw_calls"] = window->backend()->DrawCalls();
    state.counters["state_changes"] = window->backend()->StateChanges();
}

}  // namespace

BENCHMARK(BM_DrawTestLevel)->Unit(benchmark::kMillisecond)->Iterations(100);
