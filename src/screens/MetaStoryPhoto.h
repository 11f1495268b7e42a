#pragma once
// The photo card of a completed home story, flown into the album or shown as its preview; a pooled product.
#include "foundation/factories/FactoryProduct.h"

class MetaStoryPhoto : public FactoryProduct {};
