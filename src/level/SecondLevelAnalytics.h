#pragma once
// The funnel of the second day: the first stick movement, the first and second green objects taken
// and the first and second objects in the zone.
#include <string>
#include <vector>

#include "level/FunnelSteps.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class ObjectTriggerZone;
class PlayerCharacterServices;
class PortableObject;

class SecondLevelAnalytics : public engine::Behaviour {
public:
    static constexpr int kFirstMovementStep = 14;

    SecondLevelAnalytics() = default;
    // A copy (from a template) has the authored fields and has seen nothing yet.
    SecondLevelAnalytics(const SecondLevelAnalytics& other)
        : Behaviour(other),
          _playerCharacter(other._playerCharacter),
          _objectTriggerZone(other._objectTriggerZone) {}

    // Set in the scene.
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    engine::Ref<ObjectTriggerZone> _objectTriggerZone;

    void Awake() override;

    static void Describe(engine::json::Members<SecondLevelAnalytics>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_playerCharacter", "_objectTriggerZone"};
    }

private:
    void OnOffer(PortableObject* offered);

    std::vector<engine::Ref<PortableObject>> _takenObjects;
    int _deliveredObjectsCount = 0;
    const FunnelSteps::StepByCount _eventStepByTakenObjects{{1, 15}, {2, 17}};
    const FunnelSteps::StepByCount _eventStepByDeliveredObjects{{1, 16}, {2, 18}};
    engine::Subscription _stick;
    engine::Subscription _offers;
    engine::Subscription _zone;
};
