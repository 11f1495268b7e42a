/*
 * Switches the scene objects of one look variant on or off together, skipping references that are
 * empty or destroyed, and binds its two fields to their content names.
 */
#include "characters/ObjectCustomizationContainer.h"

#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

void ObjectCustomizationContainer::Describe(engine::json::Members<ObjectCustomizationContainer>& m) {
    m.Field("_id", &ObjectCustomizationContainer::_id)
        .Field("_subject", &ObjectCustomizationContainer::_subject);
}

void ObjectCustomizationContainer::SetActive(bool active) const {
    for (const auto& subject : _subject) {
        if (subject) subject->SetActive(active);
    }
}
