#pragma once
// Someone who talks in dialog bubbles: the bubble and emoji over them are placed at this point.
#include "platform/Vector.h"

class ISpeaker {
public:
    virtual ~ISpeaker() = default;
    // World position of the point above the head.
    virtual engine::Vector3 GetBubblePosition() const = 0;
};
