/*
 * Adds a record's points to the room points; the body is kept out of the header, so both record
 * types are instantiated here.
 */
#include "home/RoomPointReward.h"

#include "home/HouseRoomsHandler.h"

template <typename TData>
void RoomPointReward<TData>::Apply() {
    _houseRoomsHandler->AddPointsToUnlockRooms(_data.Points());
}

template class RoomPointReward<HouseProductPurchasePointRewardData>;
template class RoomPointReward<MetaStoryPointRewardData>;
