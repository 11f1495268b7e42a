#pragma once
// The collect goal that counts per colour: every colour has its own target, a colour bubble shows at
// the colour's anchor while a zone of that colour is active and its target is not met, and the HUD
// shows how many objects of each colour are still wanted. It watches every trigger zone that is active
// in the loaded scenes when it is created; a completed goal ignores everything the zones report later,
// so objects taken back out do not undo the win.
#include <limits>
#include <vector>

#include "level/HUDManagerServices.h"
#include "level/QuestTrigger.h"
#include "level/ZoneCounts.h"
#include "platform/Event.h"
#include "platform/OrderedMap.h"
#include "platform/Ref.h"

namespace engine {
class ContentCheckReport;
class Transform;
}  // namespace engine

class ObjectColorBubbleServices;

class TypedObjectTrigger : public QuestTrigger {
public:
    // One colour's target and where its bubble shows.
    class TypePair {
    public:
        // Set in the scene. An unset target is the largest int, so it is never reached.
        ::ObjectColor _color = ::ObjectColor::None;
        int _destinationCount = std::numeric_limits<int>::max();
        // No bubble for the colour when unset.
        engine::Ref<engine::Transform> _bubbleRoot;

        ::ObjectColor Color() const { return _color; }
        int DestinationCount() const { return _destinationCount; }
        engine::Transform* BubbleRoot() const { return _bubbleRoot.get(); }

        static void Describe(engine::json::Members<TypePair>& m);
    };

    TypedObjectTrigger() { _levelDescription = "COLLECT ALL OBJECTS"; }
    // A copy (from a template) has the authored pairs and has counted nothing yet.
    TypedObjectTrigger(const TypedObjectTrigger& other) : QuestTrigger(other), _typePairs(other._typePairs) {}

    // Set in the scene: one pair per colour, in the order the HUD lists them. Only the first pair of a
    // colour counts (the content check rejects a second one).
    std::vector<TypePair> _typePairs;

    // Raised once, when every colour is done, before the level's completion is asked for.
    engine::Event<TypedObjectTrigger*> Completed;

    // The sum of all targets; unset targets make it the largest int rather than overflow.
    int GetDestinationCount() const;
    // The target of the first pair of that colour, 0 when there is none.
    int GetDestinationCount(::ObjectColor color) const;

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<TypedObjectTrigger>& m);
    // A colour with two pairs is an authoring mistake: only the first would count.
    static void CheckPlacement(const TypedObjectTrigger& goal, engine::ContentCheckReport& report);

private:
    using ItemCounts = HUDManagerServices::ProgressData::ItemCounts;

    const TypePair* FirstPairOf(::ObjectColor color) const;
    void ApplyBubbleRule(::ObjectColor color, bool active);
    void DestroyBubble(::ObjectColor color);
    void OnZoneUpdated(ObjectTriggerZone* zone, int count);
    void PushProgress(int collected);

    bool _completed = false;
    ZoneCounts _progress;
    // The target per colour at start, the count still wanted per colour after every report.
    ItemCounts _results;
    engine::OrderedMap<::ObjectColor, engine::Ref<ObjectColorBubbleServices>> _objectColorBubbles;
    std::vector<engine::Subscription> _zoneSubscriptions;
};
