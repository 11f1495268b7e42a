#pragma once
// A component on an animator's object that takes the clip events of the states it plays
// (footsteps, a hand reaching its grip). Answers whether it knew the event.
#include <string>

namespace engine {

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const std::string& name) = 0;
};

}  // namespace engine
