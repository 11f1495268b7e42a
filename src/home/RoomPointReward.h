#pragma once
// The room points of a first purchase in a house part set, or of a completed story, as the settings
// list them. The room model keeps one per record; it awards its own points one at a time, so nothing
// applies these today.
#include "foundation/RoomPointRewardData.h"
#include "home/RewardBase.h"

class HouseRoomsHandler;

template <typename TData>
class RoomPointReward : public RewardBase {
public:
    using Data = TData;

    RoomPointReward(Data data, HouseRoomsHandler* houseRoomsHandler)
        : _data(data), _houseRoomsHandler(houseRoomsHandler) {}

    const Data& GetData() const { return _data; }
    // Adds the record's points to the saved room points.
    void Apply() override;

private:
    Data _data;
    HouseRoomsHandler* _houseRoomsHandler;
};

using HouseProductPurchasePointReward = RoomPointReward<HouseProductPurchasePointRewardData>;
using MetaStoryPointReward = RoomPointReward<MetaStoryPointRewardData>;
extern template class RoomPointReward<HouseProductPurchasePointRewardData>;
extern template class RoomPointReward<MetaStoryPointRewardData>;
