#pragma once
// A home character that cheers when the player buys something or finishes a shop step of a story.
class IPositiveReacting {
public:
    virtual ~IPositiveReacting() = default;

    virtual void SetPositiveReactionAnimation() = 0;
};
