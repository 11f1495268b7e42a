#pragma once
// A product of a factory that picks one of its templates at random; it remembers which one.
#include <cstdint>

#include "foundation/factories/BaseFactoryProduct.h"

class MultyFactoryProduct : public BaseFactoryProduct<MultyFactoryProduct> {
public:
    // The index of the template this product was made from, written by its factory.
    std::int32_t Index = 0;
};
