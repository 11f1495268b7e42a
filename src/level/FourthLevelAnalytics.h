#pragma once
// The funnel of the first floor-cleaning day: the mop offered, the mop taken, the cleaning begun and
// the floor clean, after which it listens to nothing more.
#include <string>
#include <vector>

#include "level/OfferedObjectSteps.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class PlayerCharacterServices;
class PortableObject;
class WaterCleanTrigger;

class FourthLevelAnalytics : public engine::Behaviour {
public:
    static constexpr int kMopOfferedStep = 29;
    static constexpr int kMopTakenStep = 30;
    static constexpr int kCleaningStartedStep = 31;
    static constexpr int kFloorCleanStep = 32;

    FourthLevelAnalytics() = default;
    // A copy (from a template) has the authored fields and has seen nothing yet.
    FourthLevelAnalytics(const FourthLevelAnalytics& other)
        : Behaviour(other),
          _playerCharacter(other._playerCharacter),
          _mopObject(other._mopObject),
          _waterCleanTrigger(other._waterCleanTrigger) {}

    // Set in the scene.
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    engine::Ref<PortableObject> _mopObject;
    engine::Ref<WaterCleanTrigger> _waterCleanTrigger;

    void Awake() override;

    static void Describe(engine::json::Members<FourthLevelAnalytics>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_playerCharacter", "_mopObject", "_waterCleanTrigger"};
    }

private:
    void OnProgress(float progress);
    void OnFloorClean();

    OfferedObjectSteps _mop;
    bool _isCleaningStarted = false;
    engine::Subscription _offers;
    engine::Subscription _progress;
    engine::Subscription _completed;
};
