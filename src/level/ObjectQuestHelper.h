#pragma once
// The hint timer of a collect-all level: it reminds the player to pick something up while the hero's
// hands are empty, and stops once the hero holds one of the goal's target objects. Anything else held
// leaves the reminder as it is.
#include <string>
#include <vector>

#include "level/QuestHelper.h"
#include "platform/Ref.h"

class ObjectTrigger;
class PortableObjectReciever;

class ObjectQuestHelper : public QuestHelper {
public:
    // Set in the scene: the hero.
    engine::Ref<PortableObjectReciever> _playerCharacter;

    void Awake() override;

    static void Describe(engine::json::Members<ObjectQuestHelper>& m);
    static std::vector<std::string> RequiredReferences() { return {"_playerCharacter"}; }

protected:
    void UpdateHintState() override;

private:
    // The collect goal on the same object, whose targets are read at every check.
    engine::Ref<ObjectTrigger> _objectTrigger;
};
