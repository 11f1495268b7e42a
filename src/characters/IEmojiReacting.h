#pragma once
// Something that shows an emoji over itself when asked: home characters and the cat.
#include <vector>

class IEmojiReacting {
public:
    virtual ~IEmojiReacting() = default;
    // One emoji picked at random from `reactionTypes`; null picks from the reacting thing's own list.
    virtual void CreateReaction(const std::vector<int>* reactionTypes) = 0;
};
