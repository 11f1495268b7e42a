#pragma once
// The first food day's tutorial: walk to a fish, take it, carry it to the tutorial's own trigger
// volume by the fridge and put it down in the fridge.
#include <string>
#include <vector>

#include "level/TutorialBase.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"

class ObjectTriggerZone;
class PlayerCharacterServices;
class PropsPortableObject;

class SortFoodTutorial : public TutorialBase {
public:
    static constexpr const char* TakeFoodMessage = "TAKE THE FISH";
    static constexpr const char* PutFoodMessage = "TAP TO PUT THE FISH DOWN";
    // How long the drop step waits before it points at the fridge again.
    static constexpr float PutFoodHintDelay = 5;

    // Set in the scene.
    engine::Ref<PlayerCharacterServices> _playerCharacter;
    engine::Ref<PropsPortableObject> _food;
    engine::Ref<ObjectTriggerZone> _trigger;

    // Anything at all inside the tutorial's own trigger volume.
    bool TriggerReached() const { return _triggerReached; }
    // Where the arrows at the fridge point.
    engine::Vector3 TriggerArrowPosition() const;

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    static void Describe(engine::json::Members<SortFoodTutorial>& m);
    static std::vector<std::string> RequiredReferences() { return {"_playerCharacter", "_food", "_trigger"}; }

protected:
    void OnStartTutorial() override;

private:
    void GoToFood();
    void TakeFood();
    void CarryFood();
    void PutFood();

    bool _triggerReached = false;
};
