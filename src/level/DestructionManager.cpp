/*
 * Holds a break as a pending reaction until the next Update, which asks for the sound first and
 * then hands over to the base controller. Further breaks before that Update just write the same
 * value again.
 */
#include "level/DestructionManager.h"

#include "platform/Engine.h"
#include "platform/content/ComponentRegistry.h"
#include "services/SoundPlayer.h"

HOUSEDAYS_COMPONENT(DestructionManager);

DestructionManager* DestructionManager::Instance() {
    return engine::CachedInstance(_instance);
}

void DestructionManager::Destructed() {
    _somethingNegative = ReactionType::Destruction;
}

void DestructionManager::Update() {
    if (_somethingNegative == ReactionType::Destruction) {
        if (SoundPlayer* sounds = SoundPlayer::Instance()) sounds->WallBreaking();
    }
    NPCReactionController::Update();
}
