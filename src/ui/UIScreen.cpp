/*
 * Does the work of opening and closing screens that does not depend on their types, for the
 * UIScreen template. Show brackets its load with BeginShow and EndShow under the name from NameOf;
 * once BeginShow has returned true, EndShow must follow, or later shows of that screen are
 * refused. Close goes through ScreenClose, which subscribes to the unload notification before it
 * requests the unload, so no unload can slip past it.
 */
#include "ui/UIScreen.h"

#include <cxxabi.h>

#include <cstdlib>
#include <set>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "ui/IScreenCover.h"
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
    // The raw name is mangled, such as "10HomeScreen" for HomeScreen. The demangler allocates its
    // result with malloc, hence the free below; if it fails, the raw name is used.
    char* demangled = abi::__cxa_demangle(screenType.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : screenType.name();
    std::free(demangled);
    return name;
}

bool ScreenScenes::BeginShow(const std::string& sceneName) {
    auto& names = engine::Engine::Current().Service<ShowsInFlight>().names;
    // The insertion is both test and entry: it reports false when the name is already there.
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
    if (IScreenCover* cover = IScreenCover::Current()) {
        cover->ShowTransitShadow(std::move(then), 0.0f);
        return;
    }
    engine::Log::Warning("No HUD to show the transit shadow; the screen opens uncovered.");
    // Runs before this function returns, so the caller's load has already been started by then.
    then();
}

void ScreenScenes::UncoverScreen() {
    if (IScreenCover* cover = IScreenCover::Current()) cover->HideTransitShadow([] {});
}

void ScreenScenes::ReleaseUnusedResources() {
    engine::Resources::UnloadUnusedAssets();
}

void ScreenScenes::DropScene(engine::Scene scene, std::function<void()> then) {
    // A null result means no unload was started and no completion will come, so the continuation
    // runs here. Without that, a show waiting on it would never end.
    if (!engine::SceneManager::UnloadSceneAsync(scene, then)) then();
}

void ScreenScenes::ApplyScreenCanvas(engine::Canvas* canvas, const std::string& screenName) {
    if (!canvas) {
        engine::Log::Error("The screen " + screenName + " has no canvas.");
        return;
    }
    // May be null; the canvas then still gets the camera render mode, but with no camera assigned.
    UICamera* camera = UICamera::Instance();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera ? camera->Camera() : nullptr);
}

// Shared by ScreenClose and its unload handler, so the callback outlives the screen that owns the
// ScreenClose.
struct ScreenClose::Watch {
    std::function<void()> closed;
    engine::Subscription unloaded;
};

ScreenClose::ScreenClose(engine::Scene scene, std::function<void()> closed)
    : _scene(scene), _watch(std::make_shared<Watch>()) {
    _watch->closed = std::move(closed);
    // The handler keeps the watch alive once the screen is gone, and ends it when the scene has unloaded.
    _watch->unloaded =
        engine::SceneManager::sceneUnloaded().Subscribe([watch = _watch, scene](engine::Scene gone) {
            // The notification covers other scenes too.
            if (gone != scene) return;
            // Taken out first, because ending the subscription can destroy this handler and the
            // watch it captured; after the reset just this local is used.
            auto closed = std::move(watch->closed);
            watch->unloaded.Reset();
            if (closed) closed();
        });
}

bool ScreenClose::RequestUnload(const std::string& screenName) {
    // After a refusal this stays false, which lets Close ask again. The subscription made in the
    // constructor remains in place either way.
    _unloading = engine::SceneManager::UnloadSceneAsync(_scene) != nullptr;
    if (!_unloading)
        engine::Log::Warning("The screen " + screenName +
                             " could not unload its scene now; it closes when the scene unloads.");
    return _unloading;
}

}  // namespace detail
