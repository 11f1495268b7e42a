/*
 * Searches for the tagged props afresh on each read and write, so no prop pointer is kept between
 * calls. A read reports one prop's limit, while a write makes all the matches equal.
 */
#include "debug/CharacterSpeedWithPropsWithTag.h"

#include <limits>
#include <vector>

#include "level/PropsPortableObject.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"

HOUSEDAYS_COMPONENT(CharacterSpeedWithPropsWithTag);

namespace {

// Keeps the order of FindObjectsOfType, which decides whose limit Value() reports.
std::vector<PropsPortableObject*> PropsTagged(const std::string& tag) {
    std::vector<PropsPortableObject*> tagged;
    for (PropsPortableObject* prop : engine::FindObjectsOfType<PropsPortableObject>()) {
        if (prop->gameObject()->CompareTag(tag)) tagged.push_back(prop);
    }
    return tagged;
}

}  // namespace

float CharacterSpeedWithPropsWithTag::Value() {
    std::vector<PropsPortableObject*> props = PropsTagged(gameObject()->tag());
    return props.empty() ? std::numeric_limits<float>::infinity() : props.front()->LimitedVelocity();
}

void CharacterSpeedWithPropsWithTag::SetValue(float value) {
    // Reaches the props that exist now; one loaded later has its own limit until the value is
    // written again.
    for (PropsPortableObject* prop : PropsTagged(gameObject()->tag())) prop->SetLimitedVelocity(value);
}

void CharacterSpeedWithPropsWithTag::Describe(engine::json::Members<CharacterSpeedWithPropsWithTag>& m) {
    m.Inherit<HeroDebugMenuProperty>();
}
