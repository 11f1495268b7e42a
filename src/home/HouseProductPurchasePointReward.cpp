/*
 * Hands the record's points to the room model, which caps the total and refreshes its lock state.
 */
#include "home/HouseProductPurchasePointReward.h"

#include "home/HouseRoomsHandler.h"

void HouseProductPurchasePointReward::Apply() {
    _houseRoomsHandler->AddPointsToUnlockRooms(_data.Points());
}
