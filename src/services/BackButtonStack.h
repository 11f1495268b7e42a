#pragma once
// The one stack of back-key handlers, newest on top. A press is offered from the top down until a handler
// holds it, suppresses it, or the bottom is passed; a handler that held a press (or answered nothing)
// swallows every later press until it is removed. Adds and removes made while a press is being offered
// wait until the press is over. Entries hold their handlers weakly: a handler whose object was destroyed
// without removing itself is dropped, never called.
#include <vector>

#include "platform/Ref.h"
#include "services/IBackButtonHandler.h"

class BackButtonStack {
public:
    struct Entity {
        engine::Ref<IBackButtonHandler> Handler;
        BackButtonPressedEventResult Status = BackButtonPressedEventResult::None;
    };

    // Created on first use and never replaced.
    static BackButtonStack& Instance();

    // Pushes a new entry on top; the same handler may be added more than once. Handlers must be
    // engine objects (components).
    void Add(IBackButtonHandler* handler);
    // Removes the topmost entry of that very handler; nothing when it has none.
    void Remove(IBackButtonHandler* handler);
    // Offers one press of the back key.
    void PropagateBackButtonPressed();
    int Count();

private:
    BackButtonStack() = default;
    void DropDestroyed();
    void AddNow(const engine::Ref<IBackButtonHandler>& handler);
    void RemoveNow(const IBackButtonHandler* handler);

    std::vector<Entity> _entities;
    std::vector<engine::Ref<IBackButtonHandler>> _handlersToAdd;
    std::vector<engine::Ref<IBackButtonHandler>> _handlersToRemove;
    bool _inProgress = false;
};
