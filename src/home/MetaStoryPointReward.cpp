/*
 * Pays a story's point reward into the points that unlock rooms.
 */
#include "home/MetaStoryPointReward.h"

#include "home/HouseRoomsHandler.h"

void MetaStoryPointReward::Apply() {
    _houseRoomsHandler->AddPointsToUnlockRooms(_data.Points());
}
