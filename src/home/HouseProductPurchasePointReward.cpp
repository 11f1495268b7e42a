#include "home/HouseProductPurchasePointReward.h"

#include "home/HouseRoomsHandler.h"

void HouseProductPurchasePointReward::Apply() {
    _houseRoomsHandler->SetPointsToUnlockRooms(_houseRoomsHandler->PointsToUnlockRooms() + _data.Points());
}
