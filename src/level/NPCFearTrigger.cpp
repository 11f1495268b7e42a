/*
 * Recomputes whether a drop zone is active each time a listed bystander is scared or the hero
 * takes or drops an object. The inputs are a running count of first frights and what the hero
 * holds at that moment, and UpdateCondition alone combines them.
 */
#include "level/NPCFearTrigger.h"

#include "level/FireExtinguisher.h"
#include "level/NPCServices.h"
#include "level/ObjectTriggerZone.h"
#include "level/PortableObjectReciever.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"

HOUSEDAYS_COMPONENT(NPCFearTrigger);

void NPCFearTrigger::Describe(engine::json::Members<NPCFearTrigger>& m) {
    m.Field("_npcs", &NPCFearTrigger::_npcs)
        .Field("_playerCharacter", &NPCFearTrigger::_playerCharacter)
        .Field("_objectTriggerZone", &NPCFearTrigger::_objectTriggerZone);
}

void NPCFearTrigger::Awake() {
    for (const engine::Ref<NPCServices>& npc : _npcs) {
        if (!npc) continue;
        _subscriptions.push_back(npc->ImScared.Subscribe([this](bool firstTime) {
            // Repeated frights of one bystander are not counted, so they cannot stand in for
            // another's.
            if (firstTime) ++_scared;
            UpdateCondition(false);
        }));
    }
    if (_playerCharacter) {
        _subscriptions.push_back(
            _playerCharacter->ObjectTaken.Subscribe([this](PortableObject*) { UpdateCondition(false); }));
        _subscriptions.push_back(
            _playerCharacter->ObjectDroped.Subscribe([this](PortableObject*) { UpdateCondition(true); }));
    }
    // The zone is open as it is made: shut it until everybody is scared.
    UpdateCondition(false);
}

void NPCFearTrigger::UpdateCondition(bool drop) {
    if (!_objectTriggerZone) return;
    PortableObject* held = _playerCharacter ? _playerCharacter->TakenObject() : nullptr;
    // With three listed, a count of 2 keeps the zone shut and 3 lets it open.
    bool everybodyScared = _scared >= static_cast<int>(_npcs.size());
    // Empty hands give a null cast, which counts as not carrying.
    bool carriesExtinguisher = !drop && dynamic_cast<FireExtinguisher*>(held);
    _objectTriggerZone->SetActive(everybodyScared && !carriesExtinguisher);
}
