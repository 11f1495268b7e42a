/*
 * Passes hint requests on to the bubble and drops them while _ingameHint is empty; UpdateContent
 * ignores the element flags it is given.
 */
#include "ui/HintsHandler.h"

#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"

HOUSEDAYS_COMPONENT(HintsHandler);

void HintsHandler::Describe(engine::json::Members<HintsHandler>& m) {
    m.Field("_ingameHint", &HintsHandler::_ingameHint);
}

std::vector<std::string> HintsHandler::RequiredReferences() {
    return {"_ingameHint"};
}

void HintsHandler::SetActive(bool active) {
    // Hide(false) also kills a pop still running, so an earlier show cannot carry on past the
    // switch.
    if (_ingameHint) _ingameHint->Hide(false);
    gameObject()->SetActive(active);
}

void HintsHandler::UpdateContent(HUDManagerServices::HUDElementType) {}

void HintsHandler::ShowHint(const std::string& text, bool animated) {
    if (_ingameHint) _ingameHint->Show(text, animated);
}

void HintsHandler::HideHint(bool animated) {
    if (_ingameHint) _ingameHint->Hide(animated);
}
