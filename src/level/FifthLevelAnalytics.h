#pragma once
// The funnel of the first food day: one, two and three objects in its zone (the fridge).
#include <string>
#include <vector>

#include "level/FunnelSteps.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class ObjectTriggerZone;

class FifthLevelAnalytics : public engine::Behaviour {
public:
    FifthLevelAnalytics() = default;
    // A copy (from a template) has the authored zone and has counted nothing yet.
    FifthLevelAnalytics(const FifthLevelAnalytics& other)
        : Behaviour(other), _objectTriggerZone(other._objectTriggerZone) {}

    // Set in the scene.
    engine::Ref<ObjectTriggerZone> _objectTriggerZone;

    void Awake() override;

    static void Describe(engine::json::Members<FifthLevelAnalytics>& m);
    static std::vector<std::string> RequiredReferences() { return {"_objectTriggerZone"}; }

private:
    int _deliveredObjectsCount = 0;
    const FunnelSteps::StepByCount _eventStepByDeliveredObjects{{1, 34}, {2, 35}, {3, 36}};
    engine::Subscription _zone;
};
