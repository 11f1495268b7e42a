#pragma once
// The restroom day's hint: whenever the hero offers the mop the HUD says how to get it, and any other
// offer, or none, clears the HUD's tutorial text, whoever set it.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/json/Members.h"

class PlayerCharacterServices;
class PortableObject;

class MopTutorialLegacy : public engine::Behaviour {
public:
    static constexpr const char* kMopText = "HOLD TO GET MOP";
    static constexpr const char* kMopTag = "Mop";

    MopTutorialLegacy() = default;
    // A copy (from a template) has the authored hero.
    MopTutorialLegacy(const MopTutorialLegacy& other)
        : Behaviour(other), _playerCharacter(other._playerCharacter) {}

    // Set in the scene.
    engine::Ref<PlayerCharacterServices> _playerCharacter;

    void Awake() override;

    static void Describe(engine::json::Members<MopTutorialLegacy>& m);
    static std::vector<std::string> RequiredReferences() { return {"_playerCharacter"}; }

private:
    engine::Subscription _offers;
};
