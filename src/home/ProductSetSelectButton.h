#pragma once
// The button over a house part that opens its variants on the home screen; a pooled product.
#include <functional>
#include <utility>

#include "foundation/HousePartSetType.h"
#include "foundation/RoomType.h"
#include "foundation/factories/FactoryProduct.h"
#include "platform/Vector.h"

class ProductSetSelectButton : public FactoryProduct {
public:
    using Callback = std::function<void(HousePartSetType)>;

    // Sets the button up for the set, floating over `worldPosition`; a tap hands the set to
    // `callback`. The room is accepted and not kept.
    void Initialize(HousePartSetType type, RoomType /*roomType*/, engine::Vector3 worldPosition,
                    Callback callback) {
        _type = type;
        _worldPosition = worldPosition;
        _callback = std::move(callback);
    }

    HousePartSetType HouseType() const { return _type; }
    engine::Vector3 WorldPosition() const { return _worldPosition; }

private:
    HousePartSetType _type = HousePartSetType::None;
    engine::Vector3 _worldPosition;
    Callback _callback;
};
