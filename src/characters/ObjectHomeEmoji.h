#pragma once
// Shows emoji over its own object at home: a tapped character its own ones, a bumped or fed one those
// its caller names.
#include <vector>

#include "characters/IEmojiReacting.h"
#include "platform/Component.h"
#include "platform/json/Members.h"

class ObjectHomeEmoji : public engine::Behaviour, public IEmojiReacting {
public:
    // The object's own emoji numbers.
    std::vector<int> _homeEmoji;

    // An empty list shows emoji 0.
    void CreateReaction(const std::vector<int>* reactionTypes) override;

    static void Describe(engine::json::Members<ObjectHomeEmoji>& m);
};
