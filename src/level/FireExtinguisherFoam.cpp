/*
 * Turns a particle hit into Extinguish on the struck object's Fire; null objects and objects
 * without one are ignored.
 */
#include "level/FireExtinguisherFoam.h"

#include "level/Fire.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(FireExtinguisherFoam);

void FireExtinguisherFoam::OnParticleCollision(engine::GameObject* other) {
    if (!other) return;
    if (Fire* fire = other->GetComponent<Fire>()) fire->Extinguish();
}
