/*
 * Passes a pointer click on as the click event only while the button is active, enabled and
 * interactable; its scene fields are those of Selectable.
 */
#include "platform/ui/Button.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/MathTraits.h"
#include "platform/render/SpriteTraits.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

void Button::Describe(json::Members<Button>& m) {
    m.Inherit<Selectable>();
}

HOUSEDAYS_COMPONENT(Button);

}  // namespace engine
