#pragma once
// The colour bubble shown over an object that waits for its colour's zone; a pooled product.
#include "foundation/factories/FactoryProduct.h"

class ObjectColorBubble : public FactoryProduct {};
