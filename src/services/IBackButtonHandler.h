#pragma once
// Something that takes the back key while it is on the back-button stack: an open screen, a panel, a
// tutorial highlight, a level's goal. Handlers are scene components, held weakly by the stack.
#include "services/BackButtonPressedEventArgs.h"

class IBackButtonHandler {
public:
    virtual ~IBackButtonHandler() = default;
    // Answers by setting args' result; leaving it unset counts as Hold.
    virtual void OnBackButtonPressed(IBackButtonPressedEventArgs& args) = 0;
};
