#pragma once
// The story bubble over the hero's head at home: it shows the waiting story's picture, follows the
// head on the canvas, bounces after every 3 s of rest, and a tap on it starts the story. The home
// screen initialises it once a story is waiting and shows or hides it; its button is on the bubble's
// own object, so the tutorial hand that lifts the button lifts the whole bubble.
#include <functional>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

class MetaBubble : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Transform> _bigBubble;
    engine::Ref<engine::Transform> _smallBubble;

    // Shows `picture`, follows `head`, and makes a tap run `callback` (may be empty) and hide the
    // bubble. Both bubbles start shrunk to nothing, and the bubble is placed at once.
    void Initialize(engine::SpritePtr picture, engine::Transform* head, std::function<void()> callback);
    // Pops the bubble up and starts the bounce; nothing when it is already shown.
    void Show();
    // Shrinks the bubble away and stops the bounce; nothing when it is already hidden.
    void Hide();
    // The tap: the callback first, then the bubble hides.
    void StartStory();

    engine::Button* Button() const { return _button.get(); }
    bool IsActive() const { return _isActive; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<MetaBubble>& m);

private:
    void Place();
    void StartBouncing();
    void PlayShow();
    void PlayHide();

    engine::Ref<engine::Transform> _headTransform;
    engine::Tween _bouncingTween;
    bool _isActive = false;
    std::function<void()> _callback;
};
