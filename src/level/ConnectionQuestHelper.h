#pragma once
// The hint timer of a cable level: it reminds the player to pick the plug up while the hero's hands
// are empty, and stops once the hero holds a plug. Anything else held leaves the reminder as it is.
// The plugs are those in the level when it starts.
#include <string>
#include <vector>

#include "level/QuestHelper.h"
#include "platform/Ref.h"

class PortableObject;
class PortableObjectReciever;

class ConnectionQuestHelper : public QuestHelper {
public:
    // Set in the scene: the hero.
    engine::Ref<PortableObjectReciever> _playerCharacter;

    void Awake() override;

    static void Describe(engine::json::Members<ConnectionQuestHelper>& m);
    static std::vector<std::string> RequiredReferences() { return {"_playerCharacter"}; }

protected:
    void UpdateHintState() override;

private:
    std::vector<engine::Ref<PortableObject>> _plugs;
};
