#pragma once
// What the level's objects need to know of the hero without depending on the characters: whether a
// holder is the hero, and when it takes or lets go of an object (the on-screen stick switches between
// take and put with these). The hero derives from this class.
#include "platform/Event.h"

class PlayerCharacterServices {
public:
    virtual ~PlayerCharacterServices() = default;

    // The empty-handed hero is about to take an object.
    inline static engine::Event<> PlayerTakeObject;
    // The object the hero held went away: put down, or taken from it by another holder.
    inline static engine::Event<> PlayerDropObject;
};
