#pragma once
// Base of the widgets a player presses: it can be made non-interactable (itself, or by a canvas
// group above it), and it knows whether a pointer holds it down.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    // The fields that scene and prefab files set.
    static void Describe(json::Members<Selectable>& m);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    // Interactable itself and allowed by every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed && isActiveAndEnabled(); }

    Graphic* targetGraphic() const { return _targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _pressed = false;
    Ref<Graphic> _targetGraphic;
};

}  // namespace engine
