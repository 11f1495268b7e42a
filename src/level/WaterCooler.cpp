/*
 * Goes from the leaving collider to its body, checks the tag there, and then starts the spill on
 * the first container found; a collider without a body is ignored.
 */
#include "level/WaterCooler.h"

#include "level/WaterContainer.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

HOUSEDAYS_COMPONENT(WaterCooler);

void WaterCooler::OnTriggerExit(engine::Collider* other) {
    engine::Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (!body || !body->gameObject()->CompareTag("Cooler")) return;
    if (auto* container = body->GetComponentInChildren<WaterContainer>())
        container->StartOnDroppedCoroutine();
}
