#pragma once
// The pool of product-set buttons of the home screen's scene.
#include "foundation/factories/Factory.h"
#include "home/ProductSetSelectButton.h"

class ProductSetSelectButtonFactory : public Factory<ProductSetSelectButtonFactory, ProductSetSelectButton> {
};
