/*
 * Serves a line of bystanders one at a time through a cycle of callbacks. Awake pairs bystanders
 * with zones and listens to the zones, and Start begins the first step up after a delay. GoForward
 * closes the zones and sends the line one step on; whoever is the head on arrival opens its zone
 * in OnStepped. An object received there reaches GoAway, which removes the head and, after its
 * turn, calls GoForward again. _npcQueue holds the order and _atCounter marks the moment when
 * serving is allowed.
 */
#include "characters/NPCQueue.h"

#include <algorithm>
#include <string>

#include "characters/NPC.h"
#include "level/ObjectTriggerZone.h"
#include "level/PortableObject.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/RefTraits.h"
#include "platform/json/ValueTraits.h"
#include "platform/routines/Coroutines.h"
#include "platform/tween/TweenShortcuts.h"

HOUSEDAYS_COMPONENT(NPCQueue);

void NPCQueue::Describe(engine::json::Members<NPCQueue>& m) {
    m.Field("_delay", &NPCQueue::_delay)
        .Field("_npcs", &NPCQueue::_npcs)
        .Field("_triggerZones", &NPCQueue::_triggerZones)
        .Field("_step", &NPCQueue::_step)
        .Field("_velocity", &NPCQueue::_velocity)
        .Field("_target", &NPCQueue::_target)
        .Field("_wayOut", &NPCQueue::_wayOut);
}

// Compares only the counts, so an unset entry in either list passes: 3 bystanders with 2 zones is
// reported, 3 with 3 is not.
void NPCQueue::CheckPlacement(const NPCQueue& queue, engine::ContentCheckReport& report) {
    if (queue._npcs.size() == queue._triggerZones.size()) return;
    report.Error("_triggerZones", "the line has " + std::to_string(queue._npcs.size()) + " bystanders and " +
                                      std::to_string(queue._triggerZones.size()) +
                                      " zones; each bystander needs the zone at its place");
}

// Being const, it skips destroyed bystanders without removing them; Head does the removing, and
// only from the front.
std::vector<NPC*> NPCQueue::Waiting() const {
    std::vector<NPC*> waiting;
    for (const engine::Ref<NPC>& npc : _npcQueue) {
        if (npc) waiting.push_back(npc.get());
    }
    return waiting;
}

void NPCQueue::Awake() {
    if (_npcs.size() != _triggerZones.size())
        engine::Log::Error("The line " + gameObject()->name() +
                           " has bystanders without a zone or zones without a bystander.");
    // Pairs by index in the authored lists, so an unset bystander does not shift the others: with
    // A, unset, C, the third zone still belongs to C.
    for (std::size_t i = 0; i < _npcs.size(); ++i) {
        const engine::Ref<NPC>& npc = _npcs[i];
        if (!npc) continue;
        _npcQueue.push_back(npc);
        if (i < _triggerZones.size()) _zoneSet[npc.get()] = _triggerZones[i];
    }
    std::vector<const ObjectTriggerZone*> subscribed;
    // A zone may be listed for several bystanders; it is subscribed once, so one drop calls GoAway
    // once.
    for (const engine::Ref<ObjectTriggerZone>& zone : _triggerZones) {
        if (!zone || std::find(subscribed.begin(), subscribed.end(), zone.get()) != subscribed.end())
            continue;
        subscribed.push_back(zone.get());
        zone->SetActive(false);
        // The event passes only the object, so the handler captures which zone received it.
        ObjectTriggerZone* served = zone.get();
        _zoneSubscriptions.push_back(zone->ObjectRecieved.Subscribe(
            [this, served](PortableObject* object) { GoAway(served, object); }));
    }
    // The first bystander's authored rotation becomes the direction of the whole line, read before
    // any of them turns.
    if (!_npcQueue.empty()) _initialRotation = _npcQueue.front()->transform()->rotation();
}

void NPCQueue::Start() {
    engine::StartCoroutine(this, FirstStep(engine::Ref<NPCQueue>(this)));
}

// The queue may be destroyed during the wait, so the reference is tested again before use.
engine::Routine NPCQueue::FirstStep(engine::Ref<NPCQueue> self) {
    co_yield engine::WaitForSeconds(self->_delay);
    if (self) self->GoForward();
}

NPC* NPCQueue::Head() {
    while (!_npcQueue.empty() && !_npcQueue.front()) _npcQueue.pop_front();
    return _npcQueue.empty() ? nullptr : _npcQueue.front().get();
}

ObjectTriggerZone* NPCQueue::ZoneOf(const NPC* npc) const {
    auto found = _zoneSet.find(npc);
    return found == _zoneSet.end() ? nullptr : found->second.get();
}

// Zones close before anyone moves, so none is open until the new head has arrived and OnStepped
// opens its own.
void NPCQueue::GoForward() {
    for (const engine::Ref<ObjectTriggerZone>& zone : _triggerZones) {
        if (zone) zone->SetActive(false);
    }
    for (const engine::Ref<NPC>& npc : _npcQueue) {
        if (npc) StepUp(npc);
    }
}

// Facing the line's way first, then one step along it.
void NPCQueue::StepUp(engine::Ref<NPC> npc) {
    engine::Ref<NPCQueue> self(this);
    engine::DORotateQuaternion(npc->transform(), _initialRotation, kTurnToLineTime).OnComplete([self, npc] {
        if (!self || !npc) return;
        // Position and forward are read after the turn, so the step follows the line: from (0, 0,
        // 5) facing +z, a step of 1 ends at (0, 0, 6).
        engine::Transform* at = npc->transform();
        npc->Go(at->position() + at->forward() * self->_step, self->_velocity, [self, npc] {
            if (self && npc) self->OnStepped(npc);
        });
    });
}

// Only the head turns to the counter and opens its zone; the others wait where they stepped.
void NPCQueue::OnStepped(engine::Ref<NPC> npc) {
    // Each bystander that finishes its step arrives here, and the head is looked up now because it
    // may have changed during the walk.
    if (Head() != npc.get()) return;
    if (_target) engine::DOLookAt(npc->transform(), Level(*npc, _target->position()), kTurnToPointTime);
    if (ObjectTriggerZone* zone = ZoneOf(npc.get())) zone->SetActive(true);
    _atCounter = npc;
}

void NPCQueue::GoAway(ObjectTriggerZone* zone, PortableObject* portableObject) {
    // A character walking in brings nothing, and only the open zone of the head waiting at the counter
    // serves: not a second collider of the object just served, nor a zone still open behind it.
    NPC* head = Head();
    if (!portableObject || !head || _atCounter != head || !zone->Active() || ZoneOf(head) != zone) return;
    engine::Ref<NPC> served(head);
    // The head leaves the queue and the counter is cleared before the object is handed over, so a
    // further event meanwhile fails the test above.
    _npcQueue.pop_front();
    _atCounter = {};
    served->ShowReaction(NPC::Reaction::Positive, NPC::ReactionType::None);
    served->TakePortableObject(portableObject);
    engine::Ref<NPCQueue> self(this);
    engine::Vector3 wayOut = _wayOut ? _wayOut->position() : served->transform()->position();
    engine::DOLookAt(served->transform(), Level(*served, wayOut), kTurnToPointTime)
        .OnComplete([self, served, wayOut] {
            // The line moves on when the turn ends, without waiting for the served bystander to
            // finish walking out.
            if (!self) return;
            if (served) served->Go(wayOut, self->_velocity, {});
            self->GoForward();
        });
}

// For a bystander at height 0, the point (4, 2, 1) becomes (4, 0, 1).
engine::Vector3 NPCQueue::Level(const NPC& npc, engine::Vector3 point) {
    point.y = npc.transform()->position().y;
    return point;
}
