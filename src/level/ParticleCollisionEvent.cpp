/*
 * Passes each reported particle hit on to subscribers, skipping the raise when nobody listens.
 */
#include "level/ParticleCollisionEvent.h"

#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(ParticleCollisionEvent);

void ParticleCollisionEvent::OnParticleCollision(engine::GameObject* other) {
    if (ParticleCollision.HasSubscribers()) ParticleCollision.Raise(other);
}
