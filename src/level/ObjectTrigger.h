#pragma once
// The collect goal that counts in total: the level is won when the zones together hold as many objects
// as are needed. The needed count is the number of coloured objects in the level that belong to the
// zones (a colour and a tag of some zone), capped by an authored maximum; the HUD shows the collected
// count beside it. It watches every trigger zone that is active in the loaded scenes when it is
// created, and ignores what they report once the level is won.
#include <limits>
#include <vector>

#include "level/IColoredObject.h"
#include "level/QuestTrigger.h"
#include "level/ZoneCounts.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace engine {
class Transform;
}

class ObjectTrigger : public QuestTrigger {
public:
    ObjectTrigger() { _levelDescription = "COLLECT ALL OBJECTS"; }
    // A copy (from a template) has the authored fields and has found and counted nothing yet.
    ObjectTrigger(const ObjectTrigger& other)
        : QuestTrigger(other),
          _destinationCount(other._destinationCount),
          _customCameraTarget(other._customCameraTarget) {}

    // Set in the scene: the most objects the level asks for.
    int _destinationCount = std::numeric_limits<int>::max();
    // What the gameplay camera follows once the level is won; it stays on the hero when unset.
    engine::Ref<engine::Transform> _customCameraTarget;

    // The needed count.
    int GetDestinationCount() const { return std::min(_destinationCount, _factDestinationCount); }
    // The objects that count as targets, found once at creation.
    const std::vector<engine::Ref<IColoredObject>>& TargetObjects() const { return _targetObjects; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<ObjectTrigger>& m);

private:
    void OnZoneUpdated(ObjectTriggerZone* zone, int count);

    bool _completed = false;
    ZoneCounts _progress;
    std::vector<engine::Ref<IColoredObject>> _targetObjects;
    int _factDestinationCount = 0;
    std::vector<engine::Subscription> _zoneSubscriptions;
};
