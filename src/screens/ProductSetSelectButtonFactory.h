#pragma once
// The pool of product-set buttons of the home screen's scene.
#include "foundation/factories/Factory.h"
#include "screens/ProductSetSelectButton.h"

class ProductSetSelectButtonFactory : public Factory<ProductSetSelectButtonFactory, ProductSetSelectButton> {
};
