// Feeds arbitrary bytes to the scene file loader as a scene file, with the game's components and
// the authored prefabs at hand, and plays the scene for a few frames before unloading it. Nothing
// may crash: a bad file builds nothing and says why, a good one wakes its components with whatever
// fields it gave them, and everything is destroyed again once the scene is unloaded.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ObjectFile.h"
#include "platform/json/Node.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The file being fed, for the scene builder below.
engine::json::Node file;

void BuildFile(engine::Scene scene) {
    std::vector<engine::GameObject*> roots;
    std::vector<engine::ContentError> errors;
    bool built = false;
    engine::Engine::Current().BuildPrefab([&]() -> engine::GameObject* {
        built = engine::ObjectFile::Build(
            file, "scenes/Fuzz.json", [](const std::string& name) { return engine::Resources::Load(name); },
            roots, errors);
        return nullptr;
    });
    // A file builds exactly when it has no error (warnings, such as an unset reference, do not stop it).
    bool failed =
        std::any_of(errors.begin(), errors.end(), [](const engine::ContentError& e) { return !e.warning; });
    if (built == failed || (!built && !roots.empty())) __builtin_trap();
    for (engine::GameObject* root : roots) engine::SceneManager::MoveGameObjectToScene(root, scene);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietGameWithContent();
    // Lives to the end of the process, as the game's engine does; it is not torn down among the
    // other statics at exit, whose order would not be the game's.
    static engine::Engine& game = *new engine::Engine();
    (void)game;
    if (!engine::ContentLibrary::Mount(HOUSEDAYS_CONTENT_DIR)) __builtin_trap();
    engine::SceneManager::RegisterBuilder("Fuzz", BuildFile);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (!engine::json::Parse(std::string_view(reinterpret_cast<const char*>(data), size), file, error))
        return 0;
    engine::Engine& game = engine::Engine::Current();
    engine::Scene scene = engine::SceneManager::LoadScene("Fuzz", engine::LoadSceneMode::Additive);
    for (int frame = 0; frame < 3; ++frame) game.Tick(kFrame);
    engine::SceneManager::UnloadSceneAsync(scene);
    for (int frame = 0; frame < 2; ++frame) game.Tick(kFrame);
    return 0;
}
