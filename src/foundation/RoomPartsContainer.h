#pragma once
// The house part sets of one room, in the order the home screen offers them.
#include <vector>

#include "foundation/HousePartSetType.h"
#include "foundation/RoomType.h"
#include "platform/json/ValueTraits.h"

class RoomPartsContainer {
public:
    RoomType Type() const { return _type; }
    const std::vector<HousePartSetType>& PaidProducts() const { return _paidProducts; }

    bool operator==(const RoomPartsContainer&) const = default;

    static void Describe(engine::json::Members<RoomPartsContainer>& m) {
        m.Field("_type", &RoomPartsContainer::_type)
            .Field("_paidProducts", &RoomPartsContainer::_paidProducts);
    }

private:
    RoomType _type = RoomType::None;
    std::vector<HousePartSetType> _paidProducts;
};
