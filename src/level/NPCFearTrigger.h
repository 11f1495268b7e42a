#pragma once
// Keeps a drop zone shut until every listed bystander has been scared with the extinguisher, and
// shut again while the hero carries the extinguisher, so that the hero has to put it down to deliver.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class NPCServices;
class ObjectTriggerZone;
class PortableObjectReciever;

class NPCFearTrigger : public engine::Behaviour {
public:
    NPCFearTrigger() = default;
    // A copy (from a template) has the authored fields and has seen nobody scared yet.
    NPCFearTrigger(const NPCFearTrigger& other)
        : Behaviour(other),
          _npcs(other._npcs),
          _playerCharacter(other._playerCharacter),
          _objectTriggerZone(other._objectTriggerZone) {}

    // Set in the scene: the bystanders to scare, the hero and the drop zone switched.
    std::vector<engine::Ref<NPCServices>> _npcs;
    engine::Ref<PortableObjectReciever> _playerCharacter;
    engine::Ref<ObjectTriggerZone> _objectTriggerZone;

    // Bystanders scared so far; it only grows.
    int Scared() const { return _scared; }

    // Opens the zone once everybody is scared, unless the hero holds the extinguisher; a drop opens
    // it whatever the hero still holds, as the object is on its way out of its hands.
    void UpdateCondition(bool drop);

    void Awake() override;

    static void Describe(engine::json::Members<NPCFearTrigger>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_playerCharacter", "_objectTriggerZone"};
    }

private:
    int _scared = 0;
    std::vector<engine::Subscription> _subscriptions;
};
