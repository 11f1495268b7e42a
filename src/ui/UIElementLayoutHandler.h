#pragma once
// Tells listeners when the interface rectangle of its object changes its size (a text that follows
// its content, say), with that rectangle.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ui/RectTransform.h"

class UIElementLayoutHandler : public engine::Behaviour {
public:
    engine::Event<engine::RectTransform*> OnElementDimensionsChange;

    // Its own rectangle, looked up on first use; null on an object without one.
    engine::RectTransform* RectTransform();

    void OnRectTransformDimensionsChange() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
};
