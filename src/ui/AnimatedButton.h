#pragma once
// The button of every screen and HUD control: it shrinks while pressed and grows back to scale 1 when
// released, on unscaled time, whether or not it is interactable, and raises onPointerDown on each press.
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/ui/Button.h"

class AnimatedButton : public engine::Button {
public:
    float selectScaleDuration = 0.1f;
    engine::Vector3 selectScale{0.9f, 0.9f, 0.9f};
    // The node that is scaled; none means the button's own.
    engine::Ref<engine::Transform> _transformToScale;
    engine::Event<> onPointerDown;

    void OnDestroy() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    static void Describe(engine::json::Members<AnimatedButton>& m);

private:
    void ScaleTo(engine::Vector3 scale);
};
