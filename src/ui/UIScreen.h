#pragma once
// The base of every screen. A screen is a component on a root object of a scene of its own, named
// exactly like the screen's class ("HomeScreen", "SettingsScreen", ...). Show loads that scene on top
// of what is loaded (behind the HUD's transit shadow if asked) and, once it has loaded, hands the
// parameters to the screen's OnLoaded; Close unloads the scene and, once it is gone, hands the result
// to the callback given to Show. While enabled, a screen is in the draw-order registry and on the
// back-button stack (unless excluded from the layout), drawn through the interface camera.
//
// TParameters and TResult are values. Screens that take or give nothing use std::nullptr_t; a class
// result that may be missing is a std::shared_ptr, so that Close() hands null.
//
// One Show of a screen is in flight at a time: a second Show of the same screen while its scene is
// still loading (a double tap) is refused with a warning, so OnLoaded runs once and no unbound copy is
// left open. A scene that cannot be loaded, or that has no such screen on a root object, is logged as
// an error; the shadow is hidden and the callback gets the default result, so the game goes on.
// Close unloads the scene once: a close while the unload is under way does nothing, and the callback
// runs once when the scene has gone, also when another caller unloads it. A close the engine refuses
// (the scene is the last one) leaves the screen open and able to close again.
// The callback runs after the screen is destroyed; it must not reach back into the screen.
// A screen that overrides Close(TResult) adds `using UIScreen::Close;` to keep Close() in reach.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/SceneManager.h"
#include "platform/content/RequiredContent.h"
#include "platform/json/Members.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "ui/IScreen.h"
#include "ui/UIScreenLayout.h"

namespace detail {

// What all screens share, whatever their types.
class ScreenScenes {
public:
    // The scene name of a screen class: its full type name.
    static std::string NameOf(const std::type_info& screenType);
    // False when a show of that screen is already in flight (logged).
    static bool BeginShow(const std::string& sceneName);
    static void EndShow(const std::string& sceneName);
    // Shows the HUD's transit shadow, then runs `then`; runs it at once when there is no HUD (logged).
    static void CoverScreen(std::function<void()> then);
    static void UncoverScreen();
    static void ReleaseUnusedResources();
    // Unloads a scene that holds no screen, then runs `then`.
    static void DropScene(engine::Scene scene, std::function<void()> then);
    static void ApplyScreenCanvas(engine::Canvas* canvas, const std::string& screenName);
};

// A screen's close: runs its callback once when the screen's scene has unloaded, whoever unloads it.
// It lives on in the engine's unload notification after the screen is gone.
class ScreenClose {
public:
    ScreenClose(engine::Scene scene, std::function<void()> closed);
    // Asks the engine to unload the scene; false when it refuses (the unload may already be under way).
    bool RequestUnload(const std::string& screenName);
    bool Unloading() const { return _unloading; }

private:
    struct Watch;
    engine::Scene _scene;
    std::shared_ptr<Watch> _watch;
    bool _unloading = false;
};

}  // namespace detail

template <class TScreen, class TParameters, class TResult>
class UIScreen : public engine::Behaviour, public IScreen {
public:
    using Parameters = TParameters;
    using Result = TResult;

    // Set in the scene.
    bool _excludeFromLayout = false;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    // The callback given to Show, set when the screen is bound after loading.
    std::function<void(TResult)> OnScreenClosed;

    static void Show(TParameters parameters, std::function<void(TResult)> callback = {},
                     bool showTransitShadow = false, std::function<void()> transitCallback = {});

    // The fields every screen takes from its scene; a screen with fields of its own lists these first.
    static void DescribeScreen(engine::json::Members<TScreen>& m) {
        m.Field("_excludeFromLayout", static_cast<bool TScreen::*>(&UIScreen::_excludeFromLayout))
            .Field("_canvas", static_cast<engine::Ref<engine::Canvas> TScreen::*>(&UIScreen::_canvas))
            .Field("_graphicRaycaster", static_cast<engine::Ref<engine::GraphicRaycaster> TScreen::*>(
                                            &UIScreen::_graphicRaycaster));
    }
    static void Describe(engine::json::Members<TScreen>& m) { DescribeScreen(m); }

    int Order() const final { return _canvas ? _canvas->sortingOrder() : 0; }
    void SetOrder(int value) final {
        if (_canvas) _canvas->SetSortingOrder(value);
    }
    float PlaneDistance() const final { return _canvas ? _canvas->planeDistance() : 0.0f; }
    void SetPlaneDistance(float value) final {
        if (_canvas) _canvas->SetPlaneDistance(value);
    }

    // The base leaves the answer unset: the screen holds the key while it is open.
    void OnBackButtonPressed(IBackButtonPressedEventArgs&) override {}

protected:
    virtual void OnLoaded(TParameters) {}
    void Close() { Close(TResult{}); }
    // Screens that animate out override this, play their hide animation, then call the base.
    virtual void Close(TResult result);
    // Whether the screen takes touches.
    void SetInputActive(bool value) {
        if (_graphicRaycaster) _graphicRaycaster->SetEnabled(value);
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    static const std::string& SceneName() {
        static const std::string name = detail::ScreenScenes::NameOf(typeid(TScreen));
        return name;
    }
    // Opening a screen names its scene to the content check.
    inline static const bool _sceneRequired = engine::RequiredContent::AddScene(SceneName());

    std::unique_ptr<detail::ScreenClose> _close;
    std::shared_ptr<TResult> _closeResult;
};

template <class TScreen, class TParameters, class TResult>
void UIScreen<TScreen, TParameters, TResult>::Show(TParameters parameters,
                                                   std::function<void(TResult)> callback,
                                                   bool showTransitShadow,
                                                   std::function<void()> transitCallback) {
    using detail::ScreenScenes;
    (void)_sceneRequired;
    const std::string& name = SceneName();
    if (!ScreenScenes::BeginShow(name)) return;

    struct Pending {
        TParameters parameters;
        std::function<void(TResult)> callback;
        bool shadow;
        std::function<void()> transitCallback;
        engine::Subscription loaded;
    };
    auto pending = std::make_shared<Pending>(Pending{
        std::move(parameters), std::move(callback), showTransitShadow, std::move(transitCallback), {}});

    // Ends a show that bound no screen: the game goes on as if the screen had closed at once.
    auto giveUp = [pending, name] {
        ScreenScenes::EndShow(name);
        if (pending->shadow) ScreenScenes::UncoverScreen();
        if (pending->callback) pending->callback(TResult{});
    };

    auto onLoaded = [pending, name, giveUp](engine::Scene scene, engine::LoadSceneMode) {
        if (scene.name() != name) return;
        pending->loaded.Reset();
        TScreen* screen = nullptr;
        for (engine::GameObject* root : scene.GetRootGameObjects()) {
            if ((screen = root->GetComponent<TScreen>())) break;
        }
        if (!screen) {
            engine::Log::Error("The scene '" + name + "' has no " + name + " on a root object.");
            ScreenScenes::DropScene(scene, giveUp);
            return;
        }
        ScreenScenes::EndShow(name);
        if (pending->shadow) ScreenScenes::UncoverScreen();
        screen->OnScreenClosed = std::move(pending->callback);
        static_cast<UIScreen*>(screen)->OnLoaded(std::move(pending->parameters));
    };

    auto load = [pending, name, onLoaded, giveUp] {
        if (pending->transitCallback) pending->transitCallback();
        pending->loaded = engine::SceneManager::sceneLoaded().Subscribe(onLoaded);
        if (!engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive)) {
            pending->loaded.Reset();
            giveUp();
        }
    };

    if (showTransitShadow) {
        ScreenScenes::CoverScreen(load);
    } else {
        load();
    }
    ScreenScenes::ReleaseUnusedResources();
}

template <class TScreen, class TParameters, class TResult>
void UIScreen<TScreen, TParameters, TResult>::Close(TResult result) {
    if (_close && _close->Unloading()) return;
    if (!_close) {
        // The screen is gone when the callback runs: the callback and the result travel on their own.
        _closeResult = std::make_shared<TResult>();
        _close = std::make_unique<detail::ScreenClose>(
            gameObject()->scene(), [callback = std::move(OnScreenClosed), value = _closeResult]() mutable {
                if (callback) callback(std::move(*value));
            });
    }
    *_closeResult = std::move(result);
    _close->RequestUnload(SceneName());
}

template <class TScreen, class TParameters, class TResult>
void UIScreen<TScreen, TParameters, TResult>::OnEnable() {
    if (!_canvas) _canvas = GetComponent<engine::Canvas>();
    if (!_graphicRaycaster) _graphicRaycaster = GetComponent<engine::GraphicRaycaster>();
    detail::ScreenScenes::ApplyScreenCanvas(_canvas.get(), SceneName());
    if (!_excludeFromLayout) UIScreenLayout::AddScreen(this);
}

template <class TScreen, class TParameters, class TResult>
void UIScreen<TScreen, TParameters, TResult>::OnDisable() {
    if (!_excludeFromLayout) UIScreenLayout::RemoveScreen(this);
}
