#include "home/MetaStoryPointReward.h"

#include "home/HouseRoomsHandler.h"

void MetaStoryPointReward::Apply() {
    _houseRoomsHandler->SetPointsToUnlockRooms(_houseRoomsHandler->PointsToUnlockRooms() + _data.Points());
}
