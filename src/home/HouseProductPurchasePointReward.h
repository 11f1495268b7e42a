#pragma once
// The room points of a first purchase in a house part set, as the settings list them. The room model
// keeps one per record; it awards its own points one at a time, so nothing applies these today.
#include "foundation/RoomPointRewardData.h"
#include "home/RewardBase.h"

class HouseRoomsHandler;

class HouseProductPurchasePointReward : public RewardBase {
public:
    using Data = HouseProductPurchasePointRewardData;

    HouseProductPurchasePointReward(Data data, HouseRoomsHandler* houseRoomsHandler)
        : _data(data), _houseRoomsHandler(houseRoomsHandler) {}

    const Data& GetData() const { return _data; }
    // Adds the record's points to the saved room points.
    void Apply() override;

private:
    Data _data;
    HouseRoomsHandler* _houseRoomsHandler;
};
