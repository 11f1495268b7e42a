#pragma once
// What the level's objects need to know of the hero without depending on the characters: whether a
// holder is the hero. The hero derives from this class.
class PlayerCharacterServices {
public:
    virtual ~PlayerCharacterServices() = default;
};
