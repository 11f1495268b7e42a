#pragma once
// An emoji shown over a world object, at most one per object; a pooled product by emoji number.
#include "foundation/factories/TypedFactoryProduct.h"

class ObjectReaction : public TypedFactoryProduct {};
