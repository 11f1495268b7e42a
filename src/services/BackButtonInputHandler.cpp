/*
 * Checks for Escape in each Update and passes a press on to the shared back-button stack, which
 * decides who answers it.
 */
#include "services/BackButtonInputHandler.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/input/Keyboard.h"
#include "services/BackButtonStack.h"

HOUSEDAYS_COMPONENT(BackButtonInputHandler);

void BackButtonInputHandler::Describe(engine::json::Members<BackButtonInputHandler>& m) {
    m.Field("_eventSystem", &BackButtonInputHandler::_eventSystem);
}

bool BackButtonInputHandler::IsTouchEnabled() const {
    // An unset reference gives true before isActiveAndEnabled could be called through it.
    return !_eventSystem || _eventSystem->isActiveAndEnabled();
}

void BackButtonInputHandler::Update() {
    // A press made while the event system is off is dropped, not kept for later.
    if (engine::Keyboard::GetKeyDown(engine::KeyCode::Escape) && IsTouchEnabled()) {
        BackButtonStack::Instance().PropagateBackButtonPressed();
    }
}
