#pragma once
// A house part set that the player can buy at home. The variant panel sells its variants and marks
// it once one of them was bought; the story's shop step and the product-set buttons are such sets.
#include "foundation/HousePartSetType.h"

class IPaidProduct {
public:
    virtual ~IPaidProduct() = default;

    virtual HousePartSetType HouseType() const = 0;
    virtual bool IsAnyNewProductOfSetWasPurchase() const = 0;
    virtual void SetIsAnyNewProductOfSetWasPurchase(bool value) = 0;
};
