#pragma once
// The goal of a restroom level: the floor goal's wiping, and at least one object of its zone's colour
// put into the zone. It completes at whichever report (coverage or zone) finds both done; it raises no
// Completed of its own.
#include <string>
#include <vector>

#include "level/ObjectTriggerZone.h"
#include "level/WaterCleanTrigger.h"
#include "platform/Ref.h"

class RestroomTrigger : public WaterCleanTrigger {
public:
    RestroomTrigger() = default;
    // A copy (from a template) has the authored zone and has counted nothing.
    RestroomTrigger(const RestroomTrigger& other)
        : WaterCleanTrigger(other), _objectTriggerZone(other._objectTriggerZone) {}

    // Set in the scene.
    engine::Ref<ObjectTriggerZone> _objectTriggerZone;

    // The zone's last count.
    int ZoneCount() const { return _progress; }

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::json::Members<RestroomTrigger>& m);
    static std::vector<std::string> RequiredReferences() { return {"_objectTriggerZone"}; }

protected:
    void TryCompleteScene() override;

private:
    int _progress = 0;
    engine::Subscription _zone;
};
