#pragma once
// Turns a quick drag into a swipe: one that ends within TimeThreshold seconds of real time and
// covers more than DistanceThreshold screen pixels raises Swiped with its direction, each axis -1, 0
// or +1 (an axis counts from 0.6 of the unit direction, so a diagonal swipe can give two).
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/ui/EventInterfaces.h"

class UISwipeGestureHandler : public engine::Behaviour,
                              public engine::IBeginDragHandler,
                              public engine::IDragHandler,
                              public engine::IEndDragHandler {
public:
    // Set in the scene.
    float TimeThreshold = 0.2f;
    float DistanceThreshold = 100;

    engine::Event<engine::Vector2> Swiped;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    static void Describe(engine::json::Members<UISwipeGestureHandler>& m);

private:
    engine::Vector2 _startPosition;
    // Real time at the begin of the drag; 0: no swipe pending.
    float _timestamp = 0;
};
