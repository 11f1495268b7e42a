/*
 * Gathers moments raised as flags and, once per Update, turns them into a coroutine that walks the
 * registered characters. The running coroutine's handle is what keeps two sequences from
 * overlapping.
 */
#include "level/NPCReactionController.h"

#include <algorithm>

#include "platform/routines/Coroutines.h"

void NPCReactionController::AddNPC(NPCServices* npc) {
    if (npc) _NPCs.emplace_back(npc);
}

void NPCReactionController::RemoveNPC(NPCServices* npc) {
    auto it = std::find_if(_NPCs.begin(), _NPCs.end(), [npc](const engine::Ref<NPCServices>& registered) {
        return registered.get() == npc;
    });
    // Removes one entry at most, and an unregistered character changes nothing.
    if (it != _NPCs.end()) _NPCs.erase(it);
}

void NPCReactionController::Update() {
    // Served first, so when both flags are set in one frame the negative request finds the
    // positive sequence under way. Each flag is cleared whether or not its sequence starts, so
    // moments do not queue up.
    if (_somethingPositive) {
        _somethingPositive = false;
        ShowReaction(NPCServices::Reaction::Positive, ReactionType::None);
    }
    if (_somethingNegative != ReactionType::None) {
        ShowReaction(NPCServices::Reaction::Negative, _somethingNegative);
        _somethingNegative = ReactionType::None;
    }
}

void NPCReactionController::ShowReaction(NPCServices::Reaction reaction, ReactionType reactionType) {
    if (_reactionCoroutine.IsRunning()) return;
    _reactionCoroutine = engine::StartCoroutine(this, Reactions(reaction, reactionType));
}

engine::Routine NPCReactionController::Reactions(NPCServices::Reaction reaction, ReactionType reactionType) {
    // The list is read again before every step: characters may come and go during a sequence, and one
    // destroyed without unregistering no longer counts.
    for (std::size_t i = 0;; ++i) {
        std::erase_if(_NPCs, [](const engine::Ref<NPCServices>& npc) { return !npc; });
        // Tested after the purge, which may have shortened the list, so the index below is in
        // range and its entry not null.
        if (i >= _NPCs.size()) break;
        _NPCs[i]->ShowReaction(reaction, reactionType);
        co_yield engine::WaitForSeconds(0.15f);
    }
}
