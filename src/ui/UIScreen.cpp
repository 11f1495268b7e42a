#include "ui/UIScreen.h"

#include <cxxabi.h>

#include <cstdlib>
#include <set>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "ui/HUDManager.h"
#include "ui/UICamera.h"

namespace detail {
namespace {

// Screens whose show is in flight, per engine.
struct ShowsInFlight {
    std::set<std::string> names;
};

}  // namespace

std::string ScreenScenes::NameOf(const std::type_info& screenType) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(screenType.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : screenType.name();
    std::free(demangled);
    return name;
}

bool ScreenScenes::BeginShow(const std::string& sceneName) {
    auto& names = engine::Engine::Current().Service<ShowsInFlight>().names;
    if (!names.insert(sceneName).second) {
        engine::Log::Warning("The screen " + sceneName +
                             " is already opening; the second request is ignored.");
        return false;
    }
    return true;
}

void ScreenScenes::EndShow(const std::string& sceneName) {
    engine::Engine::Current().Service<ShowsInFlight>().names.erase(sceneName);
}

void ScreenScenes::CoverScreen(std::function<void()> then) {
    if (HUDManager* hud = HUDManager::Instance()) {
        hud->ShowTransitShadow(std::move(then), 0.0f);
        return;
    }
    engine::Log::Warning("No HUD to show the transit shadow; the screen opens uncovered.");
    then();
}

void ScreenScenes::UncoverScreen() {
    if (HUDManager* hud = HUDManager::Instance()) hud->HideTransitShadow([] {});
}

void ScreenScenes::ReleaseUnusedResources() {
    engine::Resources::UnloadUnusedAssets();
}

void ScreenScenes::DropScene(engine::Scene scene, std::function<void()> then) {
    if (!engine::SceneManager::UnloadSceneAsync(scene, then)) then();
}

void ScreenScenes::ApplyScreenCanvas(engine::Canvas* canvas, const std::string& screenName) {
    if (!canvas) {
        engine::Log::Error("The screen " + screenName + " has no canvas.");
        return;
    }
    UICamera* camera = UICamera::Instance();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera ? camera->Camera() : nullptr);
}

}  // namespace detail
