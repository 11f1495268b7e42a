/*
 * Filters trigger contacts by tag, raising OnEntered only for a collider that IsAgentValid
 * accepts.
 */
#include "home/HouseEntrance.h"

#include <algorithm>

#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"

HOUSEDAYS_COMPONENT(HouseEntrance);

void HouseEntrance::Describe(engine::json::Members<HouseEntrance>& m) {
    m.Field("_tags", &HouseEntrance::_tags);
}

// False for a null collider, and for every collider while _tags is empty.
bool HouseEntrance::IsAgentValid(const engine::Collider* collider) const {
    return collider && std::find(_tags.begin(), _tags.end(), collider->tag()) != _tags.end();
}

void HouseEntrance::OnTriggerEnter(engine::Collider* other) {
    if (IsAgentValid(other)) OnEntered();
}
