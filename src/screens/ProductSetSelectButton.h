#pragma once
// The button over a house part that opens its variants on the home screen; a pooled product.
#include "foundation/factories/FactoryProduct.h"

class ProductSetSelectButton : public FactoryProduct {};
