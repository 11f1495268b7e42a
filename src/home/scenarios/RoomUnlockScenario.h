#pragma once
// The room-unlock kind of scripted scene: the hero (camera following) and the girl walk in to their
// marks and turn, the locked room opens (its badge, a puff, confetti), and then the girl and the hero
// each say their line about it. A member names the room and the two lines.
#include <string>
#include <vector>

#include "foundation/RoomType.h"
#include "home/ScenarioBehaviour.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/content/RefTraits.h"
#include "platform/json/Members.h"

class RoomUnlockScenario : public ScenarioBehaviour {
public:
    // Set in the template.
    engine::Ref<engine::Transform> _heroMoveTargetPoint;
    engine::Ref<engine::Transform> _girlMoveTargetPoint;

    RoomUnlockScenario(RoomType room, std::string girlLine, std::string heroLine)
        : _room(room), _girlLine(std::move(girlLine)), _heroLine(std::move(heroLine)) {}

    engine::Routine Run() override;

    static void Describe(engine::json::Members<RoomUnlockScenario>& m) {
        m.Field("_heroMoveTargetPoint", &RoomUnlockScenario::_heroMoveTargetPoint)
            .Field("_girlMoveTargetPoint", &RoomUnlockScenario::_girlMoveTargetPoint);
    }
    static std::vector<std::string> RequiredReferences() {
        return {"_heroMoveTargetPoint", "_girlMoveTargetPoint"};
    }

private:
    static engine::Routine Play(engine::Ref<RoomUnlockScenario> self);

    RoomType _room;
    std::string _girlLine;
    std::string _heroLine;
};
