#pragma once
// A step that plays something on an animator and says when it is done. Actions are plain objects,
// made as shared pointers, run once and ticked by their owner every frame until they complete;
// completing drops them (their subscribers are gone), and they are not reused.
#include <memory>

#include "platform/Event.h"

class AnimationActionBase : public std::enable_shared_from_this<AnimationActionBase> {
public:
    virtual ~AnimationActionBase() = default;

    engine::Event<AnimationActionBase*> onRun;
    engine::Event<AnimationActionBase*> onComplete;
    // Dropped: its subscriptions are gone.
    bool dropped = false;

    // Between its start and its completion.
    bool IsActive() const { return _isActive; }

    virtual void Run();
    virtual void CustomUpdate() = 0;
    virtual void Complete();
    // Removes every subscriber once; does not stop a running action, which can still complete.
    virtual void Drop();

private:
    bool _isActive = false;
};

using AnimationActionPtr = std::shared_ptr<AnimationActionBase>;
