/*
 * While enabled, listens to the static ObjectCanBeTaken event and answers each non-null object
 * with its own delayed check. The conditions are tested when the wait ends, not when the object is
 * announced, and only then does the home object's emoji component get the list to react with.
 * Waits don't replace one another, so two announcements within a second lead to two separate
 * checks.
 */
#include "characters/PlayerCharacterObjectReaction.h"

#include "level/PlayerCharacterServices.h"
#include "level/PortableObject.h"
#include "platform/GameObject.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/tween/Tween.h"

HOUSEDAYS_COMPONENT(PlayerCharacterObjectReaction);

namespace {
constexpr float kReactionDelay = 1;
}  // namespace

void PlayerCharacterObjectReaction::Describe(engine::json::Members<PlayerCharacterObjectReaction>& m) {
    m.Field("_objectHomeEmoji", &PlayerCharacterObjectReaction::_objectHomeEmoji)
        .Field("_objectColor", &PlayerCharacterObjectReaction::_objectColor)
        .Field("_reactions", &PlayerCharacterObjectReaction::_reactions);
}

std::vector<std::string> PlayerCharacterObjectReaction::RequiredReferences() {
    return {"_objectHomeEmoji"};
}

void PlayerCharacterObjectReaction::OnEnable() {
    _objectCanBeTaken = PlayerCharacterServices::ObjectCanBeTaken.Subscribe(
        [this](PortableObject* object) { OnObjectCanBeTaken(object); });
}

void PlayerCharacterObjectReaction::OnDisable() {
    // Ends only the listening: nothing here stops a wait that is already running.
    _objectCanBeTaken.Reset();
}

void PlayerCharacterObjectReaction::OnObjectCanBeTaken(PortableObject* object) {
    if (!object) return;
    // The wait belongs to this component and dies with it; the object may be gone by the time it ends.
    engine::Ref<PlayerCharacterObjectReaction> self(this);
    engine::Ref<PortableObject> offered(object);
    engine::Sequence wait = engine::Tweens::NewSequence();
    wait.AppendInterval(kReactionDelay).AppendCallback([self, offered] {
        if (!self || !offered) return;
        // activeSelf reads the object's own switch, not its parents'. The colour is compared now,
        // so an object recoloured during the wait counts by its new colour.
        if (!offered->gameObject()->activeSelf() || offered->ObjectColor() != self->_objectColor) return;
        if (self->_objectHomeEmoji) self->_objectHomeEmoji->CreateReaction(&self->_reactions);
    });
    wait.SetTarget(static_cast<const engine::Object*>(this));
}
