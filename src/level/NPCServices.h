#pragma once
// What the reaction moments of a level use of a level character: one reaction of a kind. The
// characters live in the layer above and derive from this class; they register with every reaction
// controller of the loaded scenes (NPCReactionController, which names the kinds as its own).
#include <cstdint>

class NPCServices {
public:
    enum class Reaction : std::int32_t { Positive = 0, Negative = 1 };
    // What happened, for a negative reaction.
    enum class ReactionType : std::int32_t { None = 0, Water = 1, Destruction = 2, Collision = 3, Fire = 4 };

    virtual ~NPCServices() = default;
    virtual void ShowReaction(Reaction reaction, ReactionType reactionType) = 0;
};
