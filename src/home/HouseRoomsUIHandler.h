#pragma once
// The home interface's layer of room lock badges: one badge per locked room type, added and removed
// by the room model as rooms register locked and unlock.
#include <map>
#include <string>
#include <vector>

#include "foundation/RoomType.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vector.h"
#include "platform/json/Members.h"
#include "platform/routines/Routine.h"

class HouseRoomLockElement;

class HouseRoomsUIHandler : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<HouseRoomLockElement> _lockElementTemplate;

    // A badge for the room, following the world point. A room that has one keeps it.
    void AddLockElement(RoomType roomType, engine::Vector3 worldPosition);
    // Nothing when the room has no badge.
    void RemoveLockElement(RoomType roomType);
    // The badge's break-open animation; ends at once when the room has no badge.
    engine::Routine UnlockElement(RoomType roomType);
    // Null when the room has none.
    HouseRoomLockElement* GetLockElement(RoomType roomType) const;

    static void Describe(engine::json::Members<HouseRoomsUIHandler>& m);
    static std::vector<std::string> RequiredReferences();

private:
    std::map<RoomType, engine::Ref<HouseRoomLockElement>> _roomsLockElements;
};
