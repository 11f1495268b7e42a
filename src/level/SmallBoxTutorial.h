#pragma once
// The first day's tutorial: walk to the green box, take it, carry it into the tutorial's own trigger
// volume over the box's zone and put it down there. Each step goes out as a funnel step (7 to 11),
// on every play.
#include <string>
#include <vector>

#include "level/TutorialBase.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class ObjectTriggerZone;
class PlayerCharacterServices;
class PortableObject;

class SmallBoxTutorial : public TutorialBase {
public:
    static constexpr const char* MoveToTheGreenBox = "GO TO THE GREEN BOX";
    static constexpr const char* HoldToGetObject = "TAP TO GRAB THE OBJECT";
    static constexpr const char* TakeTheObjectToItsPlace = "TAKE THE OBJECT TO ITS PLACE";
    static constexpr const char* TapToDropObject = "TAP TO DROP THE OBJECT";

    // Set in the scene.
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    engine::Ref<PortableObject> _box;
    engine::Ref<ObjectTriggerZone> _objectTriggerZone;

    // Anything at all inside the tutorial's own trigger volume.
    bool TriggerReached() const { return _triggerReached; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::json::Members<SmallBoxTutorial>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_playerCharacter", "_box", "_objectTriggerZone"};
    }

protected:
    void OnStartTutorial() override;

private:
    void GoToBox();
    void TakeBox();
    void CarryBox();
    void DropBox();

    bool _triggerReached = false;
};
