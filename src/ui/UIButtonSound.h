#pragma once
// The click of a button: its own clip, or the interface camera's default click, and one light haptic
// impact, on every click while this component is enabled.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"

class UIButtonSound : public engine::Behaviour {
public:
    // Set in the scene; the button defaults to the one on the same object.
    engine::Ref<engine::Button> _button;
    engine::AudioClipPtr _click;

    UIButtonSound() = default;
    UIButtonSound(const UIButtonSound& other)
        : Behaviour(other), _button(other._button), _click(other._click) {}

    void ClickEffect();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::json::Members<UIButtonSound>& m);

private:
    engine::Subscription _listening;
};
