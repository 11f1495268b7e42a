#pragma once
// A full-screen interface area that passes its pointer presses, drags and releases on, unchanged, as
// static events: home mode listens to them for taps on its characters.
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/PointerEventData.h"

class InputHandler : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IDragHandler,
                     public engine::IPointerUpHandler {
public:
    inline static engine::Event<engine::PointerEventData&> onPointerDown;
    inline static engine::Event<engine::PointerEventData&> onDrag;
    inline static engine::Event<engine::PointerEventData&> onPointerUp;

    void OnPointerDown(engine::PointerEventData& eventData) override { onPointerDown.Raise(eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { onDrag.Raise(eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) override { onPointerUp.Raise(eventData); }
};
