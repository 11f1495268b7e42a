#pragma once
// The first garbage day's tutorial: walk to a bag, take it, drag it into the tutorial's own trigger
// volume at the truck and let go of it there.
#include <string>
#include <vector>

#include "level/TutorialBase.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class InteriorPortableObject;
class PlayerCharacterServices;
class TypedObjectTrigger;

class GarbageTutorial : public TutorialBase {
public:
    static constexpr const char* TakeGarbageMessage = "TAP TO GRAB THE OBJECT";
    static constexpr const char* ThrowGarbageMessage = "THROW AWAY GARBAGE";
    static constexpr const char* DropGarbageMessage = "TAP TO DROP THE BAG";

    // Set in the scene: the hero, the bag and the level's goal.
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    engine::Ref<InteriorPortableObject> _garbage;
    engine::Ref<TypedObjectTrigger> _trigger;

    // The bag was the last to enter the tutorial's own trigger volume and has not left.
    bool TriggerReached() const { return _triggerReached; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::json::Members<GarbageTutorial>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_playerCharacter", "_garbage", "_trigger"};
    }

protected:
    void OnStartTutorial() override;

private:
    void GoToGarbage();
    void TakeGarbage();
    void CarryGarbage();
    void DropGarbage();

    bool _triggerReached = false;
};
