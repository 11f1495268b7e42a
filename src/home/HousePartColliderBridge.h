#pragma once
// The bridge on a piece of furniture's collider to the house part it belongs to.
#include "home/ColliderBridge.h"
#include "home/HousePart.h"

class HousePartColliderBridge : public ColliderBridge<HousePart> {
public:
    static void Describe(engine::json::Members<HousePartColliderBridge>& m) {
        ColliderBridge<HousePart>::Describe(m);
    }
};
