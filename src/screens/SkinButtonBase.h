#pragma once
// The action button of a variant cell (watch, buy, select, selected); a pooled product by button kind.
#include "foundation/factories/TypedFactoryProduct.h"

class SkinButtonBase : public TypedFactoryProduct {};
