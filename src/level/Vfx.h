#pragma once
// A short visual effect; a pooled product of VfxFactory, chosen by template index (0 is the explosion).
#include "foundation/factories/TypedFactoryProduct.h"

class Vfx : public TypedFactoryProduct {};
