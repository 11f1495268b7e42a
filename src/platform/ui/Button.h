#pragma once
// A widget that raises its click event when tapped while it is interactable.
#include "platform/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<Button>& m);
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
