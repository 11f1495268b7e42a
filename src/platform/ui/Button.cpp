#include "platform/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Raise();
}

}  // namespace engine
