#pragma once
// The pool of hint arrows: a scene-wide single instance that outlives the level scenes.
#include "foundation/factories/Factory.h"
#include "level/HintArrow.h"

class HintArrowFactory : public Factory<HintArrowFactory, HintArrow> {};
