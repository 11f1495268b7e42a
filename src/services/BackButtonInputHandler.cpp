#include "services/BackButtonInputHandler.h"

#include "platform/input/Keyboard.h"
#include "services/BackButtonStack.h"

bool BackButtonInputHandler::IsTouchEnabled() const {
    return !_eventSystem || _eventSystem->isActiveAndEnabled();
}

void BackButtonInputHandler::Update() {
    if (engine::Keyboard::GetKeyDown(engine::KeyCode::Escape) && IsTouchEnabled()) {
        BackButtonStack::Instance().PropagateBackButtonPressed();
    }
}
