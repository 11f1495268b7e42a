#pragma once
// The second day's hint: while the hero offers an object the HUD says how to take it, until the
// first time the hero offers nothing while holding something, which ends the hint for good.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class PlayerCharacterServices;
class PortableObject;

class CollectObjectsTutorial2 : public engine::Behaviour {
public:
    static constexpr const char* kTakeText = "TRY TO HOLD ANYWHERE TO GRAB";

    CollectObjectsTutorial2() = default;
    // A copy (from a template) has the authored hero and has not completed.
    CollectObjectsTutorial2(const CollectObjectsTutorial2& other)
        : Behaviour(other), _playerCharacter(other._playerCharacter) {}

    // Set in the scene.
    engine::Ref<PlayerCharacterServices> _playerCharacter;

    bool Completed() const { return _completed; }

    void Awake() override;

    static void Describe(engine::json::Members<CollectObjectsTutorial2>& m);
    static std::vector<std::string> RequiredReferences() { return {"_playerCharacter"}; }

private:
    void OnOffer(PortableObject* offered);

    bool _completed = false;
    engine::Subscription _offers;
};
