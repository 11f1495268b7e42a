#pragma once
// A product of a single-template factory.
#include "foundation/factories/BaseFactoryProduct.h"

class FactoryProduct : public BaseFactoryProduct<FactoryProduct> {};
