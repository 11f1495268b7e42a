#pragma once
// The first rope day's tutorial: walk to the trolley, take it, read the hint screen, then pull the
// trolley back into the rope and let go so that it flies into its zone.
#include <string>
#include <vector>

#include "level/TutorialBase.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

namespace engine {
class Transform;
}

class InteriorPortableObject;
class ObjectTriggerZone;
class PlayerCharacterServices;

class SlingshotTutorial : public TutorialBase {
public:
    static constexpr const char* MoveToTheGreenBox = "GO TO THE GREEN BOX";
    static constexpr const char* HoldToGetObject = "TAP TO GRAB THE OBJECT";
    static constexpr const char* ShotMessage = "PULL BOX BACK AND TAP TO RELEASE";

    // Set in the scene: the hero, the furniture on the rope, where the rope is pulled from and the
    // furniture's zone.
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    engine::Ref<InteriorPortableObject> _box;
    engine::Ref<engine::Transform> _slingAnchor;
    engine::Ref<ObjectTriggerZone> _objectTriggerZone;

    static void Describe(engine::json::Members<SlingshotTutorial>& m);
    static std::vector<std::string> RequiredReferences() {
        return {"_playerCharacter", "_box", "_slingAnchor", "_objectTriggerZone"};
    }

protected:
    void OnStartTutorial() override;

private:
    void GoToBox();
    void TakeBox();
    void ShowHint();
    void Shoot();
};
