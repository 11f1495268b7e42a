#pragma once
// Turns a good or bad moment of a level into one reaction of every registered character, one after
// another, 0.15 s apart, so that they do not all react at once. The level session, the paint camera and
// the destruction manager derive from it and raise the moments; the characters register with each.
#include <vector>

#include "level/NPCServices.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

class NPCReactionController : public engine::Behaviour {
public:
    using ReactionType = NPCServices::ReactionType;

    // Characters react in the order they registered.
    void AddNPC(NPCServices* npc);
    void RemoveNPC(NPCServices* npc);

    // Serves the moments raised since the last frame; the subclasses' own frame steps call it.
    void Update() override;

protected:
    // Starts a sequence unless one is running; a request made while one runs is dropped.
    void ShowReaction(NPCServices::Reaction reaction, ReactionType reactionType);

    bool _somethingPositive = false;
    ReactionType _somethingNegative = ReactionType::None;

private:
    engine::Routine Reactions(NPCServices::Reaction reaction, ReactionType reactionType);

    std::vector<engine::Ref<NPCServices>> _NPCs;
    engine::RoutineHandle _reactionCoroutine;
};
