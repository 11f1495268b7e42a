// Feeds arbitrary bytes to the scene file loader as a scene file, with the game's components and
// the authored prefabs at hand. Building must never crash: a bad file builds nothing and says why,
// and whatever was built is destroyed again at the end of the frame, so nothing is left over.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/content/ContentLibrary.h"
#include "platform/content/ObjectFile.h"
#include "platform/json/Node.h"

namespace {

std::unique_ptr<engine::Engine> game;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz_support::QuietGameWithContent();
    game = std::make_unique<engine::Engine>();
    if (!engine::ContentLibrary::Mount(HOUSEDAYS_CONTENT_DIR)) __builtin_trap();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::json::Node file;
    std::string error;
    if (!engine::json::Parse(std::string_view(reinterpret_cast<const char*>(data), size), file, error))
        return 0;
    std::vector<engine::GameObject*> roots;
    std::vector<engine::ContentError> errors;
    bool built = false;
    game->BuildPrefab([&]() -> engine::GameObject* {
        built = engine::ObjectFile::Build(
            file, "scenes/Fuzz.json", [](const std::string& name) { return engine::Resources::Load(name); },
            roots, errors);
        return nullptr;
    });
    if (built != errors.empty()) __builtin_trap();
    for (engine::GameObject* root : roots) engine::Destroy(root);
    game->Tick(1.0f / 60.0f);
    return 0;
}
