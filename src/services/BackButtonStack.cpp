/*
 * Walks the entries from newest to oldest for a back press and remembers on the entry itself that
 * it held one. Outside a press Add and Remove change the entries directly; while _inProgress is
 * set they fill two queues instead, which keeps the iterators of the walk valid. The queues are
 * applied once the walk has ended.
 */
#include "services/BackButtonStack.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/Log.h"

BackButtonStack& BackButtonStack::Instance() {
    static BackButtonStack instance;
    return instance;
}

void BackButtonStack::Add(IBackButtonHandler* handler) {
    if (!handler) return;
    engine::Ref<IBackButtonHandler> ref(handler);
    if (!ref) {
        engine::Log::Error(
            "BackButtonStack: a back-key handler must be a scene component; it was not added.");
        return;
    }
    if (_inProgress) {
        _handlersToAdd.push_back(ref);
    } else {
        AddNow(ref);
    }
}

void BackButtonStack::Remove(IBackButtonHandler* handler) {
    if (!handler) return;
    if (!_inProgress) {
        RemoveNow(handler);
        return;
    }
    // Added and removed within one press: the two cancel out, as they would outside a press, rather
    // than the removal running first and the addition leaving the handler on the stack.
    auto queued = std::find_if(_handlersToAdd.rbegin(), _handlersToAdd.rend(),
                               [handler](const auto& ref) { return ref.get() == handler; });
    if (queued != _handlersToAdd.rend()) {
        // base() of a reverse iterator points one element past it, so it is advanced once first to
        // reach the queued entry itself.
        _handlersToAdd.erase(std::next(queued).base());
    } else {
        _handlersToRemove.emplace_back(handler);
    }
}

void BackButtonStack::PropagateBackButtonPressed() {
    if (_inProgress) {
        engine::Log::Warning("BackButtonStack: a back press was offered while another one was; ignored.");
        return;
    }
    // Erasing is only possible before the walk starts; a handler destroyed during the walk is
    // passed over by the empty check in the loop.
    DropDestroyed();
    _inProgress = true;
    BackButtonPressedEventArgs args;
    // The list of entries does not change during the walk: changes wait in the queues.
    for (auto entity = _entities.rbegin(); entity != _entities.rend(); ++entity) {
        // With A, B and C added in that order, C passing through and B not answering, B is marked
        // Hold. The next press calls C again, stops here at B without calling it, and does not
        // reach A.
        if (entity->Status == BackButtonPressedEventResult::Hold) break;
        IBackButtonHandler* handler = entity->Handler.get();
        if (!handler) continue;
        try {
            handler->OnBackButtonPressed(args);
        } catch (const std::exception& error) {
            engine::Log::Exception(std::string("Back-key handler failed: ") + error.what());
        } catch (...) {
            engine::Log::Exception("Back-key handler failed with an unknown error.");
        }
        // Read after an exception too. A handler that threw before answering leaves the earlier
        // value: None for the first one called, which then holds, or the PassThrough of the
        // handler above, which lets the walk go on.
        BackButtonPressedEventResult result = args.Result();
        if (result == BackButtonPressedEventResult::None || result == BackButtonPressedEventResult::Hold) {
            entity->Status = BackButtonPressedEventResult::Hold;
            break;
        }
        if (result == BackButtonPressedEventResult::Suppress) break;
    }
    // Cleared before the queues are applied, so the stack takes direct changes again.
    _inProgress = false;

    auto removals = std::move(_handlersToRemove);
    auto additions = std::move(_handlersToAdd);
    _handlersToRemove.clear();
    _handlersToAdd.clear();
    // Removals go first: a handler removed and added again within one press loses its old entry
    // and gets a fresh one on top. The other way round, RemoveNow would take the new entry, being
    // the topmost.
    for (const auto& handler : removals) {
        if (handler) RemoveNow(handler.get());
    }
    for (const auto& handler : additions) {
        if (handler) AddNow(handler);
    }
}

int BackButtonStack::Count() {
    // Not while a press walks the entries.
    if (!_inProgress) DropDestroyed();
    // Entries whose handlers are gone are left out even during a press, when they cannot be
    // erased; additions still in the queue are not counted.
    return static_cast<int>(std::count_if(_entities.begin(), _entities.end(),
                                          [](const Entity& entity) { return entity.Handler; }));
}

void BackButtonStack::DropDestroyed() {
    std::erase_if(_entities, [](const Entity& entity) { return !entity.Handler; });
}

void BackButtonStack::AddNow(const engine::Ref<IBackButtonHandler>& handler) {
    _entities.push_back({handler, BackButtonPressedEventResult::None});
}

void BackButtonStack::RemoveNow(const IBackButtonHandler* handler) {
    auto topmost = std::find_if(_entities.rbegin(), _entities.rend(),
                                [handler](const Entity& entity) { return entity.Handler.get() == handler; });
    // Erases one entry at most, so a handler added twice keeps its older entry.
    if (topmost != _entities.rend()) _entities.erase(std::next(topmost).base());
}
