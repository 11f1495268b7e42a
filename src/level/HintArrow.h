#pragma once
// An arrow pinned on screen over a point of the 3D world; a pooled product of HintArrowFactory.
#include "foundation/factories/FactoryProduct.h"

class HintArrow : public FactoryProduct {};
