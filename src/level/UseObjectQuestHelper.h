#pragma once
// The hint timer of a level about one kind of object (extinguishers, chairs or trolleys): it reminds
// the player to pick something up while the hero's hands are empty, and stops once the hero holds
// one of the objects of its kind found at its creation. Anything else held leaves the reminder as it is.
#include <cstdint>
#include <string>
#include <vector>

#include "level/QuestHelper.h"
#include "platform/Ref.h"

class PortableObject;
class PortableObjectReciever;

namespace engine {
class ContentCheckReport;
}

class UseObjectQuestHelper : public QuestHelper {
public:
    // The numbers are stored in scene files.
    enum class ObjectType : std::int32_t {
        None = 0,
        Extinguisher = 1,
        Chair = 2,
        Trolley = 3,
    };

    // Set in the scene.
    ObjectType _objectType = ObjectType::None;
    engine::Ref<PortableObjectReciever> _playerCharacter;

    // The objects that count, found once at creation: those made later never count.
    const std::vector<engine::Ref<PortableObject>>& Objects() const { return objects; }

    void Awake() override;

    static void Describe(engine::json::Members<UseObjectQuestHelper>& m);
    static std::vector<std::string> RequiredReferences() { return {"_playerCharacter"}; }
    // A helper without a kind of object would never stop its hint.
    static void CheckPlacement(const UseObjectQuestHelper& helper, engine::ContentCheckReport& report);

protected:
    void UpdateHintState() override;

private:
    std::vector<engine::Ref<PortableObject>> objects;
};
