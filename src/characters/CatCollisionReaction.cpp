/*
 * Creates a reaction through _objectHomeEmoji when a carryable object of the configured colour
 * hits this component's object.
 */
#include "characters/CatCollisionReaction.h"

#include "level/PortableObject.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

HOUSEDAYS_COMPONENT(CatCollisionReaction);

void CatCollisionReaction::Describe(engine::json::Members<CatCollisionReaction>& m) {
    // The strings are the keys under which content supplies the fields, so they must match the
    // content data.
    m.Field("_objectHomeEmoji", &CatCollisionReaction::_objectHomeEmoji)
        .Field("_objectColor", &CatCollisionReaction::_objectColor)
        .Field("_reactions", &CatCollisionReaction::_reactions);
}

void CatCollisionReaction::OnCollisionEnter(const engine::Collision& collision) {
    engine::Collider* other = collision.collider();
    if (!other || !_objectHomeEmoji) return;
    // The collider may sit on a child of the carryable object, so the search goes up through the
    // parents. Objects without a PortableObject are ignored.
    auto* portable = other->gameObject()->GetComponentInParent<PortableObject>();
    if (portable && portable->ObjectColor() == _objectColor) _objectHomeEmoji->CreateReaction(&_reactions);
}
