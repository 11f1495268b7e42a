#pragma once
// What moves a door's leaves: a door tells it to open away from the side an agent came from, or to
// close.
#include "platform/Component.h"

class DoorController : public engine::Behaviour {
public:
    // `direction` +1 or -1: the side of the door the agent came from, along the door's forward axis.
    virtual void Open(float direction) = 0;
    virtual void Close() = 0;
};
