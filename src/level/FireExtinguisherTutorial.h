#pragma once
// The first fire day's tutorial: once the stick has moved, the extinguisher is pointed out; taken, it
// stays in the hero's hands, and a second later the fire is pointed out until the first fire goes out.
// The stick keeps demonstrating itself until none burns.
#include <memory>
#include <string>
#include <vector>

#include "level/TutorialBase.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"

namespace engine {
class Transform;
}

class FireExtinguisher;
class FireTrigger;
class HintArrow;
class PlayerCharacterServices;

class FireExtinguisherTutorial : public TutorialBase {
public:
    static constexpr const char* ActionMessage = "PUT OUT THE FIRE";

    // Set in the scene.
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    engine::Ref<FireExtinguisher> _ballon;
    engine::Ref<engine::Transform> _fireAnchor;
    engine::Ref<FireTrigger> _fireTrigger;

    static void Describe(engine::json::Members<FireExtinguisherTutorial>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_playerCharacter", "_ballon", "_fireAnchor", "_fireTrigger"};
    }

protected:
    void OnStartTutorial() override;

private:
    void TakeExtinguisher();
    void PutOutFire();
    // One frame of the last step: true once no fire burns.
    bool WatchFires(engine::Ref<HintArrow>& arrow);
    static engine::Routine WatchFiresRoutine(engine::Ref<FireExtinguisherTutorial> self,
                                             std::shared_ptr<engine::Ref<HintArrow>> arrow);
};
