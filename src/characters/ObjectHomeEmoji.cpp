/*
 * Picks one emoji number at random and has ObjectReaction raise it over this object's transform.
 */
#include "characters/ObjectHomeEmoji.h"

#include "characters/ObjectReaction.h"

#include "foundation/extensions/ArrayExtensions.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(ObjectHomeEmoji);

void ObjectHomeEmoji::Describe(engine::json::Members<ObjectHomeEmoji>& m) {
    m.Field("_homeEmoji", &ObjectHomeEmoji::_homeEmoji);
}

void ObjectHomeEmoji::CreateReaction(const std::vector<int>* reactionTypes) {
    // Only null selects the object's own list; an empty list from the caller is used as it is.
    const std::vector<int>& list = reactionTypes ? *reactionTypes : _homeEmoji;
    ObjectReaction::Create(Tolvar::Extensions::ArrayExtensions::RandomOrDefault(list), transform());
}
