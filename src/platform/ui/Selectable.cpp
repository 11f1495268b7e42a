/*
 * Tracks whether a pointer holds a widget down: a press counts only while interaction is allowed,
 * and release or disabling ends it.
 */
#include "platform/ui/Selectable.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

#include "platform/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

// Does not ask IsInteractable, so a widget locked during a press is still released.
void Selectable::OnPointerUp(PointerEventData&) {
    _pressed = false;
}

void Selectable::OnDisable() {
    _pressed = false;
}

void Selectable::Describe(json::Members<Selectable>& m) {
    m.Field("_interactable", &Selectable::_interactable).Field("_targetGraphic", &Selectable::_targetGraphic);
}

}  // namespace engine
