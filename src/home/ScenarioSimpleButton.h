#pragma once
// The round button with an icon that a scripted scene floats over the house and waits on. While
// shown it bounces every two seconds to catch the eye; it pops in and shrinks away when animated.
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class AnimatedButton;

class ScenarioSimpleButton : public engine::Behaviour {
public:
    // Set in the prefab; an empty `_button` means the one on the same object.
    engine::Ref<AnimatedButton> _button;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _icon;

    // Raised on every tap.
    engine::Event<ScenarioSimpleButton*> Click;

    ScenarioSimpleButton() = default;
    // A copy starts shown and untapped, with no tweens and no listeners of its own yet.
    ScenarioSimpleButton(const ScenarioSimpleButton& other)
        : Behaviour(other), _button(other._button), _canvasGroup(other._canvasGroup), _icon(other._icon) {}

    AnimatedButton* Button() const { return _button.get(); }
    bool Visible() const { return _visible; }
    void SetVisible(bool visible);
    engine::SpritePtr Icon() const;
    // The icon's object shows exactly when there is a sprite.
    void SetIcon(engine::SpritePtr sprite);
    engine::Color IconColor() const;
    void SetIconColor(engine::Color color);

    // Both do nothing when the button already is in that state.
    void Show(bool animate);
    void Hide(bool animate);
    // Ends at the first tap after it began.
    engine::Routine WaitForClick();

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<ScenarioSimpleButton>& m);
    static std::vector<std::string> RequiredReferences();

private:
    // The wait's body holds the button by handle from the start: it may be stepped after its caller let go.
    static engine::Routine WaitForClick(engine::Ref<ScenarioSimpleButton> button);
    void OnButtonClick();
    void KillTweens();

    bool _visible = true;
    bool _clicked = false;
    engine::Sequence _bounceTween;
    engine::Tween _hideTween1;
    engine::Tween _hideTween2;
    engine::Subscription _buttonClick;
};
