#pragma once
// Building blocks for interface tests: rectangles, canvases, buttons, and fingers that tap and drag
// through the engine's input, one frame per step.
#include <string>

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60.0f;

inline engine::RectTransform* CreateRect(const std::string& name, engine::Transform* parent,
                                         engine::Vector2 size = {100, 100},
                                         engine::Vector2 anchoredPosition = {}) {
    auto* rect = static_cast<engine::RectTransform*>(
        engine::GameObject::Create<engine::RectTransform>(name, parent)->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(anchoredPosition);
    return rect;
}

// A screen canvas with a raycaster, drawn by `camera` (an overlay when null).
inline engine::Canvas* CreateCanvas(const std::string& name, int sortingOrder,
                                    engine::Camera* camera = nullptr, float planeDistance = 100) {
    auto* object = engine::GameObject::Create<engine::RectTransform>(name);
    auto* canvas = object->AddComponent<engine::Canvas>();
    if (camera) {
        canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetPlaneDistance(planeDistance);
    }
    canvas->SetSortingOrder(sortingOrder);
    object->AddComponent<engine::GraphicRaycaster>();
    return canvas;
}

// A button with its image, centred at `anchoredPosition` of the parent.
inline engine::Button* CreateButton(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 anchoredPosition = {},
                                    engine::Vector2 size = {200, 100}) {
    engine::RectTransform* rect = CreateRect(name, parent, size, anchoredPosition);
    rect->gameObject()->AddComponent<engine::Image>();
    return rect->gameObject()->AddComponent<engine::Button>();
}

inline void Frames(engine::Engine& engine, int count = 1, float seconds = kFrame) {
    for (int i = 0; i < count; ++i) engine.Tick(seconds);
}

// Finger down and up at a point, a frame each.
inline void Tap(engine::Engine& engine, engine::Vector2 at, int finger = 0) {
    engine::Input::InjectTouchDown(finger, at);
    engine::Input::InjectTouchUp(finger);
    Frames(engine, 2);
}

}  // namespace testing_support
