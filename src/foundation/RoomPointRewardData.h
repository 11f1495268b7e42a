#pragma once
// The room points tied to a first purchase in a house part set, and to a completed story. The room
// model's point rewards name these records as their nested Data.
#include "foundation/HousePartSetType.h"
#include "foundation/MetaStoryType.h"
#include "platform/json/ValueTraits.h"

class HouseProductPurchasePointRewardData {
public:
    ::HousePartSetType HousePartSetType() const { return _housePartSetType; }
    int Points() const { return _points; }

    bool operator==(const HouseProductPurchasePointRewardData&) const = default;

    static void Describe(engine::json::Members<HouseProductPurchasePointRewardData>& m) {
        m.ValueRecord()
            .Field("_housePartSetType", &HouseProductPurchasePointRewardData::_housePartSetType)
            .Field("_points", &HouseProductPurchasePointRewardData::_points);
    }

private:
    ::HousePartSetType _housePartSetType = ::HousePartSetType::None;
    int _points = 0;
};

class MetaStoryPointRewardData {
public:
    ::MetaStoryType MetaStoryType() const { return _metaStoryType; }
    int Points() const { return _points; }

    bool operator==(const MetaStoryPointRewardData&) const = default;

    static void Describe(engine::json::Members<MetaStoryPointRewardData>& m) {
        m.ValueRecord()
            .Field("_metaStoryType", &MetaStoryPointRewardData::_metaStoryType)
            .Field("_points", &MetaStoryPointRewardData::_points);
    }

private:
    ::MetaStoryType _metaStoryType = ::MetaStoryType::None;
    int _points = 0;
};
