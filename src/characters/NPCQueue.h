#pragma once
// A line of bystanders before a counter. A moment after the level starts the line steps up; the one at
// the head turns to the counter and opens its own zone. An object of the zone's colour dropped there is
// what it waited for: it cheers, takes the object and walks out, and the others step up one place.
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Quaternion.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"

namespace engine {
class ContentCheckReport;
class Transform;
}  // namespace engine

class NPC;
class ObjectTriggerZone;
class PortableObject;

class NPCQueue : public engine::Behaviour {
public:
    // Seconds of the turns before a step and towards the counter or the way out.
    static constexpr float kTurnToLineTime = 0.15f;
    static constexpr float kTurnToPointTime = 0.5f;

    NPCQueue() = default;
    // A copy (from a template) has the authored fields and no line yet.
    NPCQueue(const NPCQueue& other)
        : Behaviour(other),
          _delay(other._delay),
          _npcs(other._npcs),
          _triggerZones(other._triggerZones),
          _step(other._step),
          _velocity(other._velocity),
          _target(other._target),
          _wayOut(other._wayOut) {}

    // Set in the scene: the wait before the first step up; the line, head first, with the zone of each
    // bystander at the same place; how far a step up goes and how fast the line walks; the counter the
    // head faces and where served bystanders walk off to.
    float _delay = 3;
    std::vector<engine::Ref<NPC>> _npcs;
    std::vector<engine::Ref<ObjectTriggerZone>> _triggerZones;
    float _step = 1;
    float _velocity = 1;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _wayOut;

    // The bystanders still waiting, head first.
    std::vector<NPC*> Waiting() const;

    void Awake() override;
    void Start() override;

    static void Describe(engine::json::Members<NPCQueue>& m);
    static std::vector<std::string> RequiredReferences() { return {"_target", "_wayOut"}; }
    // Every bystander of the line has its zone.
    static void CheckPlacement(const NPCQueue& queue, engine::ContentCheckReport& report);

private:
    // The head, after dropping those destroyed since; null for an empty line.
    NPC* Head();
    ObjectTriggerZone* ZoneOf(const NPC* npc) const;
    void GoForward();
    void StepUp(engine::Ref<NPC> npc);
    void OnStepped(engine::Ref<NPC> npc);
    void GoAway(ObjectTriggerZone* zone, PortableObject* portableObject);
    static engine::Routine FirstStep(engine::Ref<NPCQueue> self);
    // A point at the bystander's own height, so that it turns without leaning.
    static engine::Vector3 Level(const NPC& npc, engine::Vector3 point);

    std::deque<engine::Ref<NPC>> _npcQueue;
    std::unordered_map<const NPC*, engine::Ref<ObjectTriggerZone>> _zoneSet;
    engine::Quaternion _initialRotation = engine::Quaternion::identity();
    // The head once it has stepped up to the counter and opened its zone, until it is served.
    engine::Ref<NPC> _atCounter;
    // One subscription per zone, made once: a zone serves only while it is the head's and open.
    std::vector<engine::Subscription> _zoneSubscriptions;
};
