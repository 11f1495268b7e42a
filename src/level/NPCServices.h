#pragma once
// What the level uses of a level character: one reaction of a kind (the reaction controllers, which
// name the kinds as their own), its fright at the hero carrying the extinguisher, its visible body and
// its short reactions (the mop, fright and food zones). The characters live in the layer above and derive
// from this class; they register with every reaction controller of the loaded scenes.
#include <cstdint>

#include "level/BaseCharacterReactionAnimationType.h"
#include "platform/Event.h"

namespace engine {
class Transform;
}

class NPCServices {
public:
    enum class Reaction : std::int32_t { Positive = 0, Negative = 1 };
    // What happened, for a negative reaction.
    enum class ReactionType : std::int32_t { None = 0, Water = 1, Destruction = 2, Collision = 3, Fire = 4 };

    virtual ~NPCServices() = default;

    // The hero carrying the extinguisher touched the character: true the first time (its body was
    // still kinematic), false afterwards.
    engine::Event<bool> ImScared;

    virtual void ShowReaction(Reaction reaction, ReactionType reactionType) = 0;
    // The visible body, which seats and zones move and turn; null without one.
    virtual engine::Transform* AnimatorTransform() const = 0;
    virtual void SetReactionAnimation(BaseCharacterReactionAnimationType animation) = 0;
};
